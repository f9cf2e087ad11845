/*
 * Reads the boost limits and the same-mark factor from `boost_settings`.
 */
#include "model/units/boost_setting.h"

#include "model/core/table.h"

namespace olvane {

TABLE(BoostSetting, "boost_settings", COLUMNS(Id, SameMarkFactor, MaxBoostLevel, MaxSetBoostByDeck));

}  // namespace olvane
