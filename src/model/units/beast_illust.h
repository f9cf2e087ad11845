#pragma once

#include "model/core/record.h"
#include "model/units/illustrator.h"

namespace olvane {

// Who drew a dragon line.
struct BeastIllust : Record<BeastIllust> {
  std::int64_t EvolOrigin = 0;
  std::int64_t IllustratorId = 0;

  One<struct Beast> Beast;
  One<struct Illustrator> Illustrator;
};

}  // namespace olvane
