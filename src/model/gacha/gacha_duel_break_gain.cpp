/*
 * Maps each level of the break gauge to its table's columns.
 */
#include "model/gacha/gacha_duel_break_gain.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GachaDuelBreakGain, "gacha_duel_break_gains", COLUMNS(Id, Level, Label, From, To, Value));

}  // namespace olvane
