/*
 * Binds the event's rewards; title, trophy and position are linked, the item is just an id.
 */
#include "model/guildbattle/guild_battle_event_reward.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GuildBattleEventReward, "guild_battle_event_rewards", COLUMNS(Id, Point, ItemId, TitleId, TrophyId, PositionId),
      COUNTS(Amount), LINK(Title, TitleId), LINK(Trophy, TrophyId), LINK(Position, PositionId));

}  // namespace olvane
