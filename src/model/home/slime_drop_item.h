#pragma once

#include "model/core/record.h"

namespace olvane {

// One of the weighted drops of a raid slime.
struct SlimeDropItem : Record<SlimeDropItem> {
  std::int64_t SlimeId = 0;
  std::int64_t ItemId = 0;
  int Amount = 0;
  int Weight = 0;

  One<struct Slime> Slime;
  One<struct Item> Item;

  // Draws one row of that slime; null when it has none.
  static Rec<SlimeDropItem> GetSlimeDropItem(std::int64_t slimeId);
};

}  // namespace olvane
