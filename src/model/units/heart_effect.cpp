/*
 * Binds HeartEffect to heart_effects, its own columns before the shared targeting ones.
 */
#include "model/units/heart_effect.h"

#include "model/core/table.h"

namespace olvane {

TABLE(HeartEffect, "heart_effects", COLUMNS(Id, Timing, SupportKind, Text, IconId), EFFECT_TARGETING_COLUMNS);

}  // namespace olvane
