/*
 * Maps each reward to its table and links it to its mission and to the item, card or beast named.
 */
#include "model/missions/general_mission_reward.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GeneralMissionReward, "general_mission_rewards", COLUMNS(Id, GeneralMissionId, ItemId, CardId, BeastId, Level),
      COUNTS(Amount), LINK(GeneralMission, GeneralMissionId), LINK(Item, ItemId), LINK(Card, CardId),
      LINK(Beast, BeastId));

}  // namespace olvane
