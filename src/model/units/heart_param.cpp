/*
 * Binds HeartParam to heart_params and resolves its Heart link through HeartId.
 */
#include "model/units/heart_param.h"

#include "model/core/table.h"

namespace olvane {

TABLE(HeartParam, "heart_params", COLUMNS(Id, HeartId, Role, LevelFactorMin, LevelFactorMax), LINK(Heart, HeartId));

}  // namespace olvane
