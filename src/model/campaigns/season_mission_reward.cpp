/*
 * Maps the season reward table and links each reward to its mission and to what it pays.
 */
#include "model/campaigns/season_mission_reward.h"

#include "model/core/table.h"

namespace olvane {

TABLE(SeasonMissionReward, "season_mission_rewards", COLUMNS(Id, SeasonMissionId, ItemId, CardId, BeastId, Level),
      COUNTS(Amount), LINK(Item, ItemId), LINK(Card, CardId), LINK(Beast, BeastId),
      LINK(SeasonMission, SeasonMissionId));

}  // namespace olvane
