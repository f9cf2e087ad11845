/*
 * Binds UserPotential to its table and compares the player's points with the steps of the
 * potential.
 */
#include "model/units/user_potential.h"

#include "base/sequences.h"
#include "model/core/table.h"

namespace olvane {

TABLE(UserPotential, "user_potentials", COLUMNS(Id, UserId, PotentialId, Point, Gained), LINK(User, UserId),
      LINK(Potential, PotentialId));

RecList<PotentialStep> UserPotential::GetGainedSteps() const {
  return Seq::Where(StepsByPoint(), [this](const Rec<PotentialStep>& step) { return IsGainedStep(step); });
}

Rec<PotentialStep> UserPotential::GetNextStep() const {
  // Rising order makes the first ungained step the nearest one: with steps at 10, 20 and 30, Point
  // 20 returns the step at 30.
  for (const Rec<PotentialStep>& step : StepsByPoint()) {
    if (!IsGainedStep(step)) return step;
  }
  return nullptr;
}

bool UserPotential::IsLevelMax() const { return Potential() && Point == Potential()->GetMaxPoint(); }

RecList<PotentialStep> UserPotential::StepsByPoint() const {
  // Without a linked potential there are no steps, so the gained list is empty and the next step
  // is null.
  if (!Potential()) return {};
  return Seq::OrderBy(Potential()->PotentialSteps(), &PotentialStep::Point);
}

}  // namespace olvane
