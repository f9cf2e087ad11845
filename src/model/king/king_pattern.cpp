/*
 * Maps level ranges to their table, each linked to its king.
 */
#include "model/king/king_pattern.h"

#include "model/core/table.h"

namespace olvane {

TABLE(KingPattern, "king_patterns", COLUMNS(Id, KingId, LevelFrom, LevelTo, PatternKind), LINK(King, KingId));

}  // namespace olvane
