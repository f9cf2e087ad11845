#pragma once

#include "model/core/record.h"

namespace olvane {

// A cheer from one player to another.
struct UserCheer : Record<UserCheer> {
  std::optional<int> Ap;
  DateTime At;
  std::int64_t UserId = 0;  // the receiver
  std::int64_t FromUserId = 0;

  One<struct User> User;
  One<struct User> FromUser;
};

}  // namespace olvane
