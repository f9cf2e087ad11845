#pragma once

#include <optional>

#include "model/core/record.h"

namespace olvane {

// The reward of a cleared mission, which the server holds until the player accepts it.
struct UserMissionReward : Record<UserMissionReward> {
  std::int64_t UserId = 0;
  std::int64_t MissionId = 0;
  std::optional<DateTime> DeletedAt;

  One<struct User> User;
  One<struct Mission> Mission;

  // Without the deleted rows.
  static RecList<UserMissionReward> FindByUserId(std::int64_t userId);
  // Both the player's mission row and its reward row, deleted or not, are gone.
  static bool IsUserMissionRewardAccepted(std::int64_t missionId);

  bool IsBingo() const;
};

}  // namespace olvane
