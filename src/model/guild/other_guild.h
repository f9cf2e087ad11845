#pragma once

#include "model/guild/guild.h"

namespace olvane {

// A guild as the guild page is sent it, the player's own included.
struct OtherGuild : Record<OtherGuild, Guild> {
  One<GuildBattleHistory> LatestHistory;
};

}  // namespace olvane
