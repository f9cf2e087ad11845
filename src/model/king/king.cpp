/*
 * Maps kings to their table; Special follows SpecialId, while KingParameters gathers rows by their
 * KingId.
 */
#include "model/king/king.h"

#include "model/core/table.h"

namespace olvane {

TABLE(King, "kings",
      COLUMNS(FinisherAttackSec, Id, Name, Label, FlavorText, RegionCount, PublishAt, BeastId, SpecialId),
      LINK(Special, SpecialId), LINK_BY(KingParameters, KingId));

}  // namespace olvane
