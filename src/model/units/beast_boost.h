#pragma once

#include "model/core/record.h"
#include "model/units/boost.h"

namespace olvane {

// A boost that a dragon line gives. The rows hang on its first form.
struct BeastBoost : Record<BeastBoost> {
  std::int64_t BeastId = 0;
  std::int64_t BoostId = 0;

  One<struct Beast> Beast;
  One<struct Boost> Boost;
};

}  // namespace olvane
