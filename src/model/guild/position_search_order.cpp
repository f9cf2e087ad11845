/*
 * Binds the search orders, whose ids the header names.
 */
#include "model/guild/position_search_order.h"

#include "model/core/table.h"

namespace olvane {

TABLE(PositionSearchOrder, "position_search_orders", COLUMNS(Id, Name, Label));

}  // namespace olvane
