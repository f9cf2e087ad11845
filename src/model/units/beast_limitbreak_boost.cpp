/*
 * Declares columns and links with RECORD, which takes no table name.
 */
#include "model/units/beast_limitbreak_boost.h"

#include "model/core/table.h"

namespace olvane {

RECORD(BeastLimitbreakBoost, COLUMNS(Id, EvolOrigin, BoostId), LINK(Beast, EvolOrigin), LINK(Boost, BoostId));

}  // namespace olvane
