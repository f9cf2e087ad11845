/*
 * Draws one drop by weight from the table rows that share a slime's id, and links rows to their
 * slime and item.
 */
#include "model/home/slime_drop_item.h"

#include "framework/sampling.h"
#include "model/core/table.h"

namespace olvane {

TABLE(SlimeDropItem, "slime_drop_items", COLUMNS(Id, SlimeId, ItemId), COUNTS(Amount), COLUMNS(Weight),
      LINK(Slime, SlimeId), LINK(Item, ItemId));

Rec<SlimeDropItem> SlimeDropItem::GetSlimeDropItem(std::int64_t slimeId) {
  return Extentions::WeightedSample(AllBy("SlimeId", slimeId));
}

}  // namespace olvane
