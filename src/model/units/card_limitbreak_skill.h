#pragma once

#include "model/core/record.h"
#include "model/units/skill.h"

namespace olvane {

// The skill that an orb line gains at a limit-break step.
struct CardLimitbreakSkill : Record<CardLimitbreakSkill> {
  std::int64_t EvolOrigin = 0;
  int Step = 0;
  std::int64_t SkillId = 0;
  std::optional<bool> LimitbreakSecret;  // the line's ultimate secret skill

  One<struct Skill> Skill;

  // The text that orders this skill among those of `CardSkill::librarySkillSort`.
  static std::string limitBreakSkillSort(const Rec<CardLimitbreakSkill>& row);
};

}  // namespace olvane
