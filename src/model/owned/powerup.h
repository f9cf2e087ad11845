#pragma once

#include "base/rec.h"

namespace olvane {

struct UserCard;

// The plan of feeding some orbs to another, and what it would bring.
struct Powerup {
  bool IsMedal() const;

  Rec<UserCard> Target;
  RecList<UserCard> Feeds;
};

}  // namespace olvane
