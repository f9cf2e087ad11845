#pragma once

#include "base/rec.h"

namespace olvane {

// The levels that a power-up gave to an owned dragon break, or else to an owned sub break.
struct HeartUp {
  Rec<struct UserBeastHeart> UserBeastHeart;
  Rec<struct UserBeastSubbreak> UserBeastSubbreak;
  int LevelUp = 0;

  bool isMain() const { return static_cast<bool>(UserBeastHeart); }
};

}  // namespace olvane
