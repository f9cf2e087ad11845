/*
 * Binds Potential to its table and finds its steps by their PotentialId.
 */
#include "model/units/potential.h"

#include "base/sequences.h"
#include "model/core/table.h"

namespace olvane {

TABLE(Potential, "potentials", COLUMNS(Id, Level, ParentId, Label, Kind, Value, Point),
      LINK_BY(PotentialSteps, PotentialId));

// Steps at 10, 30 and 20 points give 30.
int Potential::GetMaxPoint() const { return Seq::Max(PotentialSteps(), &PotentialStep::Point).value_or(0); }

}  // namespace olvane
