#pragma once

#include "model/core/record.h"
#include "model/units/heart.h"

namespace olvane {

// A dragon break that a dragon line gains by limit break. A line's rows stand in the order of gain.
struct BeastLimitbreakHeart : Record<BeastLimitbreakHeart> {
  std::int64_t EvolOrigin = 0;
  std::int64_t HeartId = 0;

  One<struct Beast> Beast;
  One<struct Heart> Heart;
};

}  // namespace olvane
