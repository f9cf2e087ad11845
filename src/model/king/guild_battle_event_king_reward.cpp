/*
 * Binds the rewards of king events to their table and resolves what they may give: item, orb,
 * dragon, position, title or trophy. KingId stays a bare id without a link.
 */
#include "model/king/guild_battle_event_king_reward.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GuildBattleEventKingReward, "guild_battle_event_king_rewards",
      COLUMNS(Id, GuildBattleEventKingId, KingId, KingLevel, CardId, BeastId, ItemId), COUNTS(Amount),
      COLUMNS(PositionId, TitleId, TrophyId, Phase), LINK(GuildBattleEventKing, GuildBattleEventKingId),
      LINK(Item, ItemId), LINK(Card, CardId), LINK(Beast, BeastId), LINK(Position, PositionId), LINK(Title, TitleId),
      LINK(Trophy, TrophyId));

}  // namespace olvane
