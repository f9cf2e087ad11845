#pragma once

#include "model/core/record.h"
#include "model/units/potential.h"

namespace olvane {

// The points that the player has put into one potential.
struct UserPotential : Record<UserPotential> {
  OptionalId UserId;
  OptionalId PotentialId;
  int Point = 0;
  bool Gained = false;

  One<struct User> User;
  One<struct Potential> Potential;

  bool IsGainedStep(const Rec<PotentialStep>& step) const { return Point >= step->Point; }
  // Lowest first.
  RecList<PotentialStep> GetGainedSteps() const;
  // Null once all are gained.
  Rec<PotentialStep> GetNextStep() const;
  // Exactly the points of the highest step.
  bool IsLevelMax() const;

 private:
  RecList<PotentialStep> StepsByPoint() const;
};

}  // namespace olvane
