#pragma once

#include "model/core/record.h"

namespace olvane {

// An item or an orb with an amount, as the rewards of a guild battle list them.
struct ItemAmount : Record<ItemAmount> {
  int Amount = 0;
  OptionalId ItemId;
  OptionalId CardId;

  One<struct Item> Item;
  One<struct Card> Card;
};

}  // namespace olvane
