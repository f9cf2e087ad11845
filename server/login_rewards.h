#pragma once

#include "server/world.h"

namespace olvane::server {

// On a player's first visit of a new day, sends each running sheet's reward to the present box. Gives the player's
// rows of those sheets.
List GrantLoginRewards(World& world, Id userId);

}  // namespace olvane::server
