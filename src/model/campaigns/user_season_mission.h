#pragma once

#include <optional>

#include "model/core/record.h"

namespace olvane {

// The player's progress in one season mission. A newer row has a higher id.
struct UserSeasonMission : Record<UserSeasonMission> {
  std::int64_t UserId = 0;
  std::int64_t SeasonMissionId = 0;
  int Kind = 0;
  int Goal = 0;
  int Amount = 0;
  DateTime ExpiredAt;
  std::optional<DateTime> DeletedAt;  // when the reward was received
  std::optional<DateTime> ClearedAt;
  // Cleared and still running, its reward not yet received.
  bool IsRewardWaiting(DateTime now) const { return ClearedAt && !DeletedAt && ExpiredAt > now; }

  One<struct User> User;
  One<struct SeasonMission> SeasonMission;
};

}  // namespace olvane
