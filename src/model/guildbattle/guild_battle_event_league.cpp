/*
 * Binds the league event's terms, with their texts and logo version.
 */
#include "model/guildbattle/guild_battle_event_league.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GuildBattleEventLeague, "guild_battle_event_leagues", COLUMNS(Id), MOMENTS(OpenAt, StartAt, EndAt, CloseAt),
      COLUMNS(RewardTimingAt, Label, Description, LogoVersionNumber));

}  // namespace olvane
