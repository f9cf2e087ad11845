#pragma once

#include <cstdint>
#include <optional>

#include "server/calendar.h"
#include "server/world.h"

namespace olvane::server {

// The unions of the open region battle as its map stands after the last battle fought: each union's regions and
// contest points and its rank, in the order of the unions; none when no region battle is open.
List UnionStandings(World& world);

// One guild battle of the region battle, by its day (any moment of it) and the battle text id of its slot.
struct RegionBattleFought {
  Time date = 0;
  std::int64_t slot = 0;
};

// Each region as the named battle left it, or as the last battle fought left it where none is named, in region
// order: its owning union and each union's contest points, as the map's answers give them; none when no region
// battle is open.
List RegionStatusesAfter(World& world, std::optional<RegionBattleFought> battle = std::nullopt);
// The unions ranked as the named battle left the map, as `UnionStandings` ranks them after the last.
List UnionStandingsAfter(World& world, RegionBattleFought battle);

}  // namespace olvane::server
