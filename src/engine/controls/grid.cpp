/*
 * Registers the cell size as a field; the layout is inherited.
 */
#include "engine/controls/grid.h"

namespace olvane {

DEFINE_COMPONENT(Grid, FIELDS(cell));

}  // namespace olvane
