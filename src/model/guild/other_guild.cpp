/*
 * Binds `LatestHistory` alone; the other fields come from `Guild`.
 */
#include "model/guild/other_guild.h"

#include "model/core/table.h"

namespace olvane {

RECORD(OtherGuild, LINK(LatestHistory));

}  // namespace olvane
