#pragma once

#include "model/items/ireward.h"

namespace olvane {

// One box of a stamp card.
struct GuildBattleStampReward : Record<GuildBattleStampReward, IReward> {
  std::int64_t GuildBattleStampId = 0;
  int Counter = 0;  // the number of joined battles that earns it
  int Amount = 0;

  One<struct GuildBattleStamp> GuildBattleStamp;
};

}  // namespace olvane
