#pragma once

#include "model/core/record.h"
#include "model/units/potential_step.h"

namespace olvane {

// A growth node of the player, into which points are put.
struct Potential : Record<Potential, PotentialRaise> {
  int Level = 0;
  std::int64_t ParentId = 0;
  std::string Label;

  Many<struct PotentialStep> PotentialSteps;

  // The points of the highest step; 0 without steps.
  int GetMaxPoint() const;
};

}  // namespace olvane
