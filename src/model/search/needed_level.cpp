/*
 * Binds NeededLevel to its table; the lowest level may be absent.
 */
#include "model/search/needed_level.h"

#include "model/core/table.h"

namespace olvane {

TABLE(NeededLevel, "needed_levels", COLUMNS(Id, Label, LevelFrom));

}  // namespace olvane
