#include "model/items/item_amount.h"

#include "model/core/table.h"

namespace olvane {

RECORD(ItemAmount, COLUMNS(Amount, ItemId, CardId), LINK(Item, ItemId), LINK(Card, CardId));

}  // namespace olvane
