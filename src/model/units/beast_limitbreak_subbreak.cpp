/*
 * Links a gained sub break to its line's first form through `EvolOrigin`.
 */
#include "model/units/beast_limitbreak_subbreak.h"

#include "model/core/table.h"

namespace olvane {

TABLE(BeastLimitbreakSubbreak, "beast_limitbreak_subbreaks", COLUMNS(Id, EvolOrigin, SubbreakId),
      LINK(Beast, EvolOrigin), LINK(Subbreak, SubbreakId));

}  // namespace olvane
