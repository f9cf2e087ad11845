#include "model/dragon/dragon_battle_result.h"

#include "model/core/table.h"

namespace olvane {

RECORD(DragonBattle::DefeatReward, COLUMNS(ItemId, Amount, Rarity));
RECORD(DragonBattle::DragonDrop, COLUMNS(BeastId, Amount, Level));

}  // namespace olvane
