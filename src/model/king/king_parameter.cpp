/*
 * Maps per-level values to their table; King::KingParameters is the link back.
 */
#include "model/king/king_parameter.h"

#include "model/core/table.h"

namespace olvane {

TABLE(KingParameter, "king_parameters", COLUMNS(Id, KingId, Level, Hp, AssaultAtk, AssaultDfn, MagicAtk, MagicDfn),
      LINK(King, KingId));

}  // namespace olvane
