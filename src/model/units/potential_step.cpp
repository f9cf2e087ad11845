/*
 * Binds PotentialStep to potential_steps, with PotentialId leading back to its potential.
 */
#include "model/units/potential_step.h"

#include "model/core/table.h"

namespace olvane {

TABLE(PotentialStep, "potential_steps", COLUMNS(Id, PotentialId, Point, Kind, Value), LINK(Potential, PotentialId));

}  // namespace olvane
