#include "model/guildbattle/guild_ranking_battle.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GuildRankingBattle, "guild_ranking_battles",
      COLUMNS(Id, OpenAt, StartAt, EndAt, CloseAt, RewardTimingAt, GuildBattleEventKingId, Label, Description, Kind,
              Factor),
      LINK_BY(GuildBattleEventKing, GuildRankingBattleId));

}  // namespace olvane
