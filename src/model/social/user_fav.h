#pragma once

#include "model/core/record.h"

namespace olvane {

// A follow. The followed player is not shown a silent one.
struct UserFav : Record<UserFav> {
  std::int64_t UserId = 0;
  std::int64_t FavUserId = 0;
  bool Silent = false;
  bool Mutual = false;

  One<struct User> User;
  One<struct User> FavUser;
};

}  // namespace olvane
