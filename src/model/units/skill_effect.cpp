/*
 * Binds SkillEffect to skill_effects, with FireKind after the shared targeting columns.
 */
#include "model/units/skill_effect.h"

#include "model/core/table.h"

namespace olvane {

TABLE(SkillEffect, "skill_effects", COLUMNS(Id), EFFECT_TARGETING_COLUMNS, COLUMNS(FireKind));

}  // namespace olvane
