/*
 * Describes an invitation as a record. The linked user comes from UserId; ScoutedUserId has no
 * link.
 */
#include "model/guild/guild_user_scout.h"

#include "model/core/table.h"

namespace olvane {

RECORD(GuildUserScout, COLUMNS(Id, GuildId, UserId, ScoutedUserId), LINK(Guild, GuildId), LINK(User, UserId));

}  // namespace olvane
