#pragma once

#include "model/core/record.h"
#include "model/units/subbreak.h"

namespace olvane {

// A sub break that a dragon line gains by limit break. A line's rows stand in the order of gain.
struct BeastLimitbreakSubbreak : Record<BeastLimitbreakSubbreak> {
  std::int64_t EvolOrigin = 0;
  std::int64_t SubbreakId = 0;

  One<struct Beast> Beast;
  One<struct Subbreak> Subbreak;
};

}  // namespace olvane
