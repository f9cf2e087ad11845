/*
 * Ties the rating record to the table "guild_ratings" and links each row to its guild by GuildId.
 */
#include "model/guild/guild_rating.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GuildRating, "guild_ratings",
      COLUMNS(Id, GuildId, RatingSettingId, Rating, BeforeRating, Rank, BeforeRank, TotalBattleP,
              GuildBattleMatchStatusId, WinCount, LoseCount, DrawCount, RatingRewardId, Rollback),
      LINK(Guild, GuildId));

}  // namespace olvane
