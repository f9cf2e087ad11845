/*
 * Ties the medals of guilds to their table, with links to guild and trophy.
 */
#include "model/guild/guild_trophy.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GuildTrophy, "guild_trophies", COLUMNS(Id, GuildId, TrophyId, Represent, Rank), LINK(Guild, GuildId),
      LINK(Trophy, TrophyId));

}  // namespace olvane
