#pragma once

#include "server/world.h"

namespace olvane::server {

// What a mission counts.
enum class MissionKind { Slime = 10, SlimePowder = 100, Powerup = 203, Hello = 205 };

// Counts something that the player did towards their daily, weekly and season missions.
void AdvanceMissions(World& world, Id userId, MissionKind kind, std::int64_t amount = 1);

}  // namespace olvane::server
