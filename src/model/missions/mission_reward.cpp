/*
 * Maps the mission rewards to their table and looks one up by its mission.
 */
#include "model/missions/mission_reward.h"

#include "base/sequences.h"
#include "model/core/table.h"

namespace olvane {

TABLE(MissionReward, "mission_rewards", COLUMNS(Id, MissionId, ItemId, CardId, BeastId, Level), COUNTS(Amount),
      LINK(Mission, MissionId), LINK(Item, ItemId), LINK(Card, CardId), LINK(Beast, BeastId));

Rec<MissionReward> MissionReward::FindByMissionId(std::int64_t missionId) {
  // A mission can have several rewards; this gives just the first, or null if there is none.
  return Seq::FirstOrNull(AllBy("MissionId", missionId));
}

}  // namespace olvane
