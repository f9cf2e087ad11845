/*
 * Binds the `needed_battle_positions` table to its record.
 */
#include "model/guild/needed_battle_position.h"

#include "model/core/table.h"

namespace olvane {

TABLE(NeededBattlePosition, "needed_battle_positions", COLUMNS(Id, Label));

}  // namespace olvane
