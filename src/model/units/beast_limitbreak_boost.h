#pragma once

#include "model/core/record.h"
#include "model/units/boost.h"

namespace olvane {

// A boost that a dragon line gains by limit break. The server sends no table of these.
struct BeastLimitbreakBoost : Record<BeastLimitbreakBoost> {
  std::int64_t EvolOrigin = 0;
  std::int64_t BoostId = 0;

  One<struct Beast> Beast;
  One<struct Boost> Boost;
};

}  // namespace olvane
