/*
 * Binds UserSearchOrder to the table "user_search_orders" and its three columns.
 */
#include "model/search/user_search_order.h"

#include "model/core/table.h"

namespace olvane {

TABLE(UserSearchOrder, "user_search_orders", COLUMNS(Id, Name, Label));

}  // namespace olvane
