#include "model/guildbattle/guild_battle_event_league.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GuildBattleEventLeague, "guild_battle_event_leagues",
      COLUMNS(Id, OpenAt, StartAt, EndAt, CloseAt, RewardTimingAt, Label, Description, LogoVersionNumber));

}  // namespace olvane
