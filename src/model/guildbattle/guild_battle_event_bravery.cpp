/*
 * Binds the terms of the bravery event to their table, and its grades without one.
 */
#include "model/guildbattle/guild_battle_event_bravery.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GuildBattleEventBravery, "guild_battle_event_braveries", COLUMNS(Id), MOMENTS(OpenAt, StartAt, EndAt, CloseAt),
      COLUMNS(RewardTimingAt));
RECORD(BraveryGrade, COLUMNS(Id, Kind, RankFrom, RankTo));

}  // namespace olvane
