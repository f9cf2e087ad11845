/*
 * Maps daily extras to their table, linking each to its sheet and, by id, to an item, card or
 * beast.
 */
#include "model/login/login_reward_daily_item.h"

#include "model/core/table.h"

namespace olvane {

TABLE(LoginRewardDailyItem, "login_reward_daily_items", COLUMNS(Id, LoginRewardId, CardId, BeastId, ItemId),
      COUNTS(Amount), LINK(LoginReward, LoginRewardId), LINK(Item, ItemId), LINK(Card, CardId), LINK(Beast, BeastId));

}  // namespace olvane
