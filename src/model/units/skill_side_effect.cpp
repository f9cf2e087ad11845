/*
 * Binds SkillSideEffect to skill_side_effects, with the shared targeting columns between the id
 * and the timing and response columns.
 */
#include "model/units/skill_side_effect.h"

#include "model/core/table.h"

namespace olvane {

TABLE(SkillSideEffect, "skill_side_effects", COLUMNS(Id), EFFECT_TARGETING_COLUMNS,
      COLUMNS(Timing, SupportKind, OnLog, ResponseAssault, ResponseMagic, ResponseHeal, ResponseBackup, ResponseShoot,
              ResponseYell, AvailableToKing));

}  // namespace olvane
