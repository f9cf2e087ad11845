/*
 * Maps the limit-break skills of orb lines and supplies their sort text.
 */
#include "model/units/card_limitbreak_skill.h"

#include "model/core/table.h"

namespace olvane {

TABLE(CardLimitbreakSkill, "card_limitbreak_skills", COLUMNS(Id, EvolOrigin, Step, SkillId, LimitbreakSecret),
      LINK(Skill, SkillId));

std::string CardLimitbreakSkill::limitBreakSkillSort(const Rec<CardLimitbreakSkill>& row) {
  // The row must have its linked skill, which is used directly.
  return row->Skill()->SortKey(olvane::Skill::DISPLAY_KIND_SECONDSORT::IsLimit);
}

}  // namespace olvane
