#pragma once

#include "model/core/record.h"
#include "model/units/heart.h"

namespace olvane {

// A dragon break that a dragon form carries.
struct BeastHeart : Record<BeastHeart> {
  OptionalId BeastId;
  OptionalId HeartId;

  One<struct Beast> Beast;
  One<struct Heart> Heart;
};

}  // namespace olvane
