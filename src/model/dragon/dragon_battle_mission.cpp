/*
 * Selects the day missions that are in term and the player's own rows that are still to be
 * finished. The two lists are filtered by different rules: missions go by the clock, while the
 * player's rows go by their progress and deletion mark.
 */
#include "model/dragon/dragon_battle_mission.h"

#include "base/sequences.h"
#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

TABLE(DragonBattleMission, "dragon_battle_missions", COLUMNS(Label, Id, Kind, DragonId, Goal), MOMENTS(StartAt, EndAt),
      LINK_BY(DragonBattleMissionRewards, DragonBattleMissionId), LINK(Dragon, DragonId));

TABLE(DragonBattleMissionReward, "dragon_battle_mission_rewards",
      COLUMNS(Id, DragonBattleMissionId, ItemId, CardId, BeastId), COUNTS(Amount), COLUMNS(Level),
      LINK(DragonBattleMission, DragonBattleMissionId), LINK(Item, ItemId), LINK(Card, CardId), LINK(Beast, BeastId));

TABLE(UserDragonBattleMission, "user_dragon_battle_missions", COLUMNS(Id, UserId, DragonBattleMissionId, Kind, Goal),
      COUNTS(Amount), COLUMNS(DeletedAt, ExpiredAt), LINK(User, UserId),
      LINK(DragonBattleMission, DragonBattleMissionId));

RecList<DragonBattleMission> DragonBattleMission::GetMissionsByDateTime(DateTime time) {
  return Where([time](const DragonBattleMission& mission) { return EventTerm::InTerm(mission, time); });
}

RecList<DragonBattleMission> DragonBattleMission::CurrentMissions() { return GetMissionsByDateTime(Times::Now()); }

RecList<UserDragonBattleMission> UserDragonBattleMission::GetCurrentMissions() {
  // A row drops out once its amount reaches its goal, so 5 of 5 is finished and 4 of 5 is not. The
  // goal is the one in the player's row, not the mission's. ExpiredAt plays no part here.
  return Where([](const UserDragonBattleMission& mission) { return !mission.IsGoaled() && !mission.IsDeleted(); });
}

Rec<UserDragonBattleMission> UserDragonBattleMission::GetMissionInProgress() {
  // Where several are unfinished, the order of the rows decides which one is taken; there is no
  // sorting.
  return Seq::FirstOrNull(GetCurrentMissions());
}

}  // namespace olvane
