#pragma once

#include <cstdint>

#include "server/world.h"

namespace olvane::server {

// The slime powder a player may use free today: once a day, or as often as a campaign or the rookie support allows.
std::int64_t FreePowderUsesPerDay(World& world, const Row& user);
std::int64_t FreePowderUsesLeft(World& world, const Row& user);
// Counts `uses` of today's free powder as used.
void UseFreePowder(World& world, Row& user, std::int64_t uses);

}  // namespace olvane::server
