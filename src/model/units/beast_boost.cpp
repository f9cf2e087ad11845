/*
 * Resolves the two ids of a row to dragon and boost.
 */
#include "model/units/beast_boost.h"

#include "model/core/table.h"

namespace olvane {

TABLE(BeastBoost, "beast_boosts", COLUMNS(Id, BeastId, BoostId), LINK(Beast, BeastId), LINK(Boost, BoostId));

}  // namespace olvane
