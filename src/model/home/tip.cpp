/*
 * Binds the loading-screen advice to its table, by id and text.
 */
#include "model/home/tip.h"

#include "model/core/table.h"

namespace olvane {

TABLE(Tip, "tips", COLUMNS(Id, Text));

}  // namespace olvane
