#pragma once

#include "model/core/record.h"

namespace olvane {

// A block of one player by another.
struct UserBlock : Record<UserBlock> {
  // The limits that hold when the server's settings give 0.
  static constexpr int MAX_BLOCKS_COUNT = 20;
  static constexpr int MAX_TODAY_BLOCKS_COUNT = 5;

  OptionalId UserId;
  DateTime At;
  std::int64_t TargetUserId = 0;

  One<struct User> User;

  // How many blocks a player may hold, and may make on one calendar day.
  static int Limit();
  static int DailyLimit();
};

}  // namespace olvane
