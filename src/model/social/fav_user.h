#pragma once

#include "model/user/user.h"

namespace olvane {

// An entry of the lists of follows and followers.
struct FavUser : Record<FavUser, User> {
  DateTime FavedAt;
  bool Silent = false;
  bool Mutual = false;
};

}  // namespace olvane
