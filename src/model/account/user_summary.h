#pragma once

#include "model/core/record.h"

namespace olvane {

// A player's lifetime record in guild battles.
struct UserSummary : Record<UserSummary> {
  int StunCount = 0;
  int AttendCount = 0;
  int HeartCount = 0;
  std::int64_t MaxAssaultDamage = 0;
  std::int64_t MaxMagicDamage = 0;
  int MaxCriticalCount = 0;
  std::int64_t MaxBackupDamage = 0;
  std::int64_t MaxYell = 0;
  OptionalId UserId;

  One<struct User> User;
};

}  // namespace olvane
