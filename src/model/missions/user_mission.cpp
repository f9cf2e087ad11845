/*
 * Maps the player's open missions to their table and picks out rows by mission or by rookie
 * category.
 */
#include "model/missions/user_mission.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/missions/mission.h"
#include "model/user/user.h"

namespace olvane {

TABLE(UserMission, "user_missions", COLUMNS(Id, UserId, MissionId, Kind, Goal), COUNTS(Amount),
      COLUMNS(ExpiredAt, DeletedAt), LINK(User, UserId), LINK(Mission, MissionId));

RecList<UserMission> UserMission::MyRookieMissions() {
  // The player must be loaded. `olvane::` is needed because the member `User` hides the type, and
  // rows whose mission definition is not found are passed over.
  return Seq::Where(FindByUserId(olvane::User::Me()->Id),
                    [](const auto& row) { return row->Mission() && row->Mission()->IsRookie(); });
}

Rec<UserMission> UserMission::FindByMissionId(std::int64_t missionId) {
  return Seq::FirstOrNull(AllBy("MissionId", missionId));
}

}  // namespace olvane
