#pragma once

#include "model/core/record.h"
#include "model/units/subbreak.h"

namespace olvane {

// A sub break that a dragon form carries.
struct BeastSubbreak : Record<BeastSubbreak> {
  std::int64_t BeastId = 0;
  std::int64_t SubbreakId = 0;

  One<struct Beast> Beast;
  One<struct Subbreak> Subbreak;
};

}  // namespace olvane
