#pragma once

#include "server/world.h"

namespace olvane::server {

// The unions of the open region battle as its map stands after the last battle fought: each union's regions and
// contest points and its rank, in the order of the unions; none when no region battle is open.
List UnionStandings(World& world);

}  // namespace olvane::server
