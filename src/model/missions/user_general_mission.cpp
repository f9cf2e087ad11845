/*
 * Maps the player's progress rows to their table and finds the one for a given mission.
 */
#include "model/missions/user_general_mission.h"

#include "base/sequences.h"
#include "model/core/table.h"

namespace olvane {

TABLE(UserGeneralMission, "user_general_missions", COLUMNS(Id, UserId, GeneralMissionId, TermKind, Kind, Goal),
      COUNTS(Amount), COLUMNS(ExpiredAt, ReceivedAt, ClearedAt, Deleted), LINK(User, UserId),
      LINK(GeneralMission, GeneralMissionId));

Rec<UserGeneralMission> UserGeneralMission::FindByGeneralMissionId(std::int64_t generalMissionId) {
  // Null when no row is left, which is what `IsCleared` takes as its sign of completion.
  return Seq::FirstOrNull(AllBy("GeneralMissionId", generalMissionId));
}

}  // namespace olvane
