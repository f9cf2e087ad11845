/*
 * Links a dragon form to a sub break by their ids.
 */
#include "model/units/beast_subbreak.h"

#include "model/core/table.h"

namespace olvane {

TABLE(BeastSubbreak, "beast_subbreaks", COLUMNS(Id, BeastId, SubbreakId), LINK(Beast, BeastId),
      LINK(Subbreak, SubbreakId));

}  // namespace olvane
