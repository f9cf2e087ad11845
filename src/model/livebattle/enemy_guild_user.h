#pragma once

#include "model/guild/guild_user.h"

namespace olvane {

// The members of the opposing guild, whom the player's own tables do not hold.
struct EnemyGuildUser {
  static olvane::Models<GuildUser> Models();
  // Call it before converting the battle of the same answer, whose log entries look their users up at once.
  static void Reload(const DataGrid& grid);
  // A member of the player's guild, else of the enemy's, else null.
  static Rec<GuildUser> FindOnEitherSide(std::int64_t guildUserId);
};

}  // namespace olvane
