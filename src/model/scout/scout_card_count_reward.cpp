/*
 * Binds the rewards for repeated scouting to their table and looks them up by orb.
 */
#include "model/scout/scout_card_count_reward.h"

#include "model/core/table.h"
#include "model/scout/scout_card.h"

namespace olvane {

TABLE(ScoutCardCountReward, "scout_card_count_rewards", COLUMNS(Id, ScoutCardId, Kind, Point, ItemId, CardId, BeastId),
      COUNTS(Amount), COLUMNS(Level), LINK(Item, ItemId), LINK(Card, CardId), LINK(Beast, BeastId));

RecList<ScoutCardCountReward> ScoutCardCountReward::FindByScoutCard(const Rec<ScoutCard>& scoutCard) {
  if (!scoutCard) return {};
  // Fixed and repeating rewards come back together; the caller tells them apart by `IsOnce` and
  // `IsLoop`.
  return AllBy("ScoutCardId", scoutCard->Id);
}

}  // namespace olvane
