#pragma once

#include "model/core/record.h"

namespace olvane {

// One of the sides that contest the map. Ids run from 1 without gaps.
struct GuildRegionBattleUnion : Record<GuildRegionBattleUnion> {
  std::string Label;
};

// One region of the map. The table lists them by id, from 1 without gaps.
struct GuildRegionBattleRegion : Record<GuildRegionBattleRegion> {
  std::string Label;
  std::optional<int> DisplayNumber;
  int X = 0;
  int Y = 0;
  OptionalId DefaultUnionId;
  OptionalId HomeUnionId;  // set for a union's home, which never changes hands

  One<GuildRegionBattleUnion> DefaultUnion;
  One<GuildRegionBattleUnion> HomeUnion;
};

// A union's order of the regions. Only the server uses it.
struct GuildRegionBattleRegionOrder : Record<GuildRegionBattleRegionOrder> {
  OptionalId UnionId;
  std::string RegionOrder;
};

}  // namespace olvane
