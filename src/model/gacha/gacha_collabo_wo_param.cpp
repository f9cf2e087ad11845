/*
 * Maps the collaboration box's records to their columns; `Hit_Items` is given its key by hand.
 */
#include "model/gacha/gacha_collabo_wo_param.h"

#include "model/core/table.h"

namespace olvane {

RECORD(GachaCollaboWoHitParam, COLUMNS(CardId, BeastId, ItemId, Rarity));
RECORD(GachaCollaboWoBoxItemsParam, COLUMNS(LimitCount, RemainCount));
RECORD(GachaCollaboWoParam, COLUMN(Hit_Items, "hit_items"), COLUMNS(Box));

}  // namespace olvane
