#pragma once

#include "model/core/record.h"
#include "model/units/illustrator.h"

namespace olvane {

// Who drew an orb line.
struct CardIllust : Record<CardIllust> {
  std::int64_t EvolOrigin = 0;
  std::int64_t IllustratorId = 0;

  One<struct Card> Card;
  One<struct Illustrator> Illustrator;
};

}  // namespace olvane
