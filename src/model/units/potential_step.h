#pragma once

#include "model/core/record.h"
#include "model/units/potential_raise.h"

namespace olvane {

// A threshold of points at which a potential raises a limit.
struct PotentialStep : Record<PotentialStep, PotentialRaise> {
  OptionalId PotentialId;

  One<struct Potential> Potential;
};

}  // namespace olvane
