/*
 * Ties the reward item record to its table, with ItemId leading to the item itself.
 */
#include "model/guildbattle/guild_battle_reward_item.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GuildBattleRewardItem, "guild_battle_reward_items", COLUMNS(Id, SetId, ItemId), COUNTS(Amount),
      COLUMNS(RookieSupportBonusRate), LINK(Item, ItemId));

}  // namespace olvane
