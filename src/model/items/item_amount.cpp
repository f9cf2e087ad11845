/*
 * Lists the columns and links of a record without a table name.
 */
#include "model/items/item_amount.h"

#include "model/core/table.h"

namespace olvane {

RECORD(ItemAmount, COUNTS(Amount), COLUMNS(ItemId, CardId), LINK(Item, ItemId), LINK(Card, CardId));

}  // namespace olvane
