/*
 * Binds GuildSearchOrder to the table "guild_search_orders" and its three columns.
 */
#include "model/search/guild_search_order.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GuildSearchOrder, "guild_search_orders", COLUMNS(Id, Name, Label));

}  // namespace olvane
