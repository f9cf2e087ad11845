/*
 * Describes a join request as a record with links to guild and player.
 */
#include "model/guild/guild_user_request.h"

#include "model/core/table.h"

namespace olvane {

RECORD(GuildUserRequest, COLUMNS(Id, GuildId, UserId), LINK(Guild, GuildId), LINK(User, UserId));

}  // namespace olvane
