/*
 * Maps the HP bands to their table and links each to its king.
 */
#include "model/king/king_hp_action.h"

#include "model/core/table.h"

namespace olvane {

TABLE(KingHpAction, "king_hp_actions", COLUMNS(Id, KingId, PatternKind, HpRateFrom, HpRateTo, CommandKind),
      LINK(King, KingId));

}  // namespace olvane
