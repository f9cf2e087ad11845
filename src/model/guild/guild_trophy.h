#pragma once

#include "model/core/record.h"

namespace olvane {

// A medal that a guild has won.
struct GuildTrophy : Record<GuildTrophy> {
  std::int64_t GuildId = 0;
  std::int64_t TrophyId = 0;
  bool Represent = false;  // the one that the guild shows
  int Rank = 0;

  One<struct Guild> Guild;
  One<struct Trophy> Trophy;
};

}  // namespace olvane
