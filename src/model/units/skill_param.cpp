/*
 * Binds SkillParam to skill_params; SkillId serves both this link and Skill's list of params.
 */
#include "model/units/skill_param.h"

#include "model/core/table.h"

namespace olvane {

TABLE(SkillParam, "skill_params",
      COLUMNS(Id, SkillId, Role, LevelFactorMin, LevelFactorMax, FireRateMin, FireRateMax, AvailableToKing),
      LINK(Skill, SkillId));

}  // namespace olvane
