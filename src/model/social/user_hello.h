#pragma once

#include "model/core/record.h"

namespace olvane {

// A greeting, with the gacha points that it earned each side.
struct UserHello : Record<UserHello> {
  std::optional<int> UserGachap;
  std::optional<int> FromUserGachap;
  DateTime At;
  std::int64_t UserId = 0;  // the receiver
  std::int64_t FromUserId = 0;

  One<struct User> User;
  One<struct User> FromUser;
};

}  // namespace olvane
