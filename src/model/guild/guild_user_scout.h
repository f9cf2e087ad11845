#pragma once

#include "model/core/record.h"

namespace olvane {

// A guild's invitation to a player.
struct GuildUserScout : Record<GuildUserScout> {
  std::int64_t GuildId = 0;
  std::int64_t UserId = 0;
  std::int64_t ScoutedUserId = 0;

  One<struct Guild> Guild;
  One<struct User> User;
};

}  // namespace olvane
