#pragma once

#include "model/core/record.h"

namespace olvane {

// A prize drawn from a collaboration's wonder box. The id that is set tells an orb, a dragon or an item.
struct GachaCollaboWoHitParam : Record<GachaCollaboWoHitParam> {
  OptionalId CardId;
  OptionalId BeastId;
  OptionalId ItemId;
  int Rarity = 0;
};

// A prize of the box, with how many it held and still holds.
struct GachaCollaboWoBoxItemsParam : Record<GachaCollaboWoBoxItemsParam, GachaCollaboWoHitParam> {
  int LimitCount = 0;
  int RemainCount = 0;
};

// The box after a draw.
struct GachaCollaboWoParam : Record<GachaCollaboWoParam> {
  RecList<GachaCollaboWoHitParam> Hit_Items;
  RecList<GachaCollaboWoBoxItemsParam> Box;
};

}  // namespace olvane
