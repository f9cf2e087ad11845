#pragma once

#include <optional>

#include "model/core/record.h"

namespace olvane {

// A mission that the player has yet to clear: the server removes the row when it is done.
struct UserMission : Record<UserMission> {
  std::int64_t UserId = 0;
  std::int64_t MissionId = 0;
  int Kind = 0;
  int Goal = 0;
  int Amount = 0;
  std::optional<DateTime> ExpiredAt;
  std::optional<DateTime> DeletedAt;

  One<struct User> User;
  One<struct Mission> Mission;

  static RecList<UserMission> FindByUserId(std::int64_t userId) { return AllBy("UserId", userId); }
  static RecList<UserMission> MyRookieMissions();
  static Rec<UserMission> FindByMissionId(std::int64_t missionId);
  static bool IsCleared(std::int64_t missionId) { return !FindByMissionId(missionId); }
};

}  // namespace olvane
