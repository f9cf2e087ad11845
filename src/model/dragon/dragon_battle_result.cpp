/*
 * Declares the columns of the item and egg entries that a battle result carries.
 */
#include "model/dragon/dragon_battle_result.h"

#include "model/core/table.h"

namespace olvane {

RECORD(DragonBattle::DefeatReward, COLUMNS(ItemId), COUNTS(Amount), COLUMNS(Rarity));
RECORD(DragonBattle::DragonDrop, COLUMNS(BeastId), COUNTS(Amount), COLUMNS(Level));

}  // namespace olvane
