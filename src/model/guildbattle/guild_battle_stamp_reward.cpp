/*
 * Maps one box of a stamp card, linked to its card and to the item, card or beast it can name.
 */
#include "model/guildbattle/guild_battle_stamp_reward.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GuildBattleStampReward, "guild_battle_stamp_rewards",
      COLUMNS(Id, GuildBattleStampId, Counter, ItemId, CardId, BeastId), COUNTS(Amount),
      LINK(GuildBattleStamp, GuildBattleStampId), LINK(Item, ItemId), LINK(Card, CardId), LINK(Beast, BeastId));

}  // namespace olvane
