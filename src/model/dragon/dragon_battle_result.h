#pragma once

#include "model/core/record.h"

namespace olvane::DragonBattle {

// An item won in a battle: an entry of the answer's "defeat_rewards".
struct DefeatReward : Record<DefeatReward> {
  std::int64_t ItemId = 0;
  int Amount = 0;
  int Rarity = 0;  // the glow of its tile
};

// A dropped egg: an entry of the answer's "drops".
struct DragonDrop : Record<DragonDrop> {
  std::int64_t BeastId = 0;
  int Amount = 0;
  int Level = 0;
};

}  // namespace olvane::DragonBattle
