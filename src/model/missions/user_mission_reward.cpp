/*
 * Maps the unaccepted rewards to their table and tells pending, accepted and bingo rewards apart.
 */
#include "model/missions/user_mission_reward.h"

#include "model/core/table.h"
#include "model/missions/user_mission.h"

namespace olvane {

TABLE(UserMissionReward, "user_mission_rewards", COLUMNS(Id, UserId, MissionId, DeletedAt), LINK(User, UserId),
      LINK(Mission, MissionId));

RecList<UserMissionReward> UserMissionReward::FindByUserId(std::int64_t userId) {
  return Where([&](const UserMissionReward& row) { return row.UserId == userId && !row.DeletedAt; });
}

bool UserMissionReward::IsUserMissionRewardAccepted(std::int64_t missionId) {
  // A missing reward row is not enough, since an uncleared mission has none either; the player's
  // mission row must be gone as well.
  return AllBy("MissionId", missionId).empty() && UserMission::IsCleared(missionId);
}

bool UserMissionReward::IsBingo() const {
  constexpr std::int64_t FIRST_BINGO_MISSION_ID = 200'000;
  constexpr std::int64_t LAST_BINGO_MISSION_ID = 299'999;
  // Judged by id alone, both ends included: 200000 and 299999 are bingo missions, 300000 is not.
  return MissionId >= FIRST_BINGO_MISSION_ID && MissionId <= LAST_BINGO_MISSION_ID;
}

}  // namespace olvane
