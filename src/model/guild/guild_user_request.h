#pragma once

#include "model/core/record.h"

namespace olvane {

// A player's request to join a guild.
struct GuildUserRequest : Record<GuildUserRequest> {
  // A list names each once.
  std::optional<std::int64_t> ListKey() const override { return Id; }

  std::int64_t GuildId = 0;
  std::int64_t UserId = 0;

  One<struct Guild> Guild;
  One<struct User> User;
};

}  // namespace olvane
