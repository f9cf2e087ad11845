/*
 * Maps the skills of orb forms and tells how each stands in its line. Rows outside the final form
 * are split by whether their form can still evolve; a row without its orb fails all three tests.
 */
#include "model/units/card_skill.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/units/card.h"

namespace olvane {

TABLE(CardSkill, "card_skills", COLUMNS(Id, CardId, SkillId), LINK(Card, CardId), LINK(Skill, SkillId));

bool CardSkill::IsSecretInLibrary() const { return Card() && Seq::Contains(Card()->SecretSkills(), Self()); }

bool CardSkill::IsSecret() const { return Card() && !IsSecretInLibrary() && Card()->CanEvolution(); }

bool CardSkill::IsLearnedSecret() const { return Card() && !IsSecretInLibrary() && !Card()->CanEvolution(); }

std::string CardSkill::librarySkillSort(const Rec<CardSkill>& row) {
  using Group = olvane::Skill::DISPLAY_KIND_SECONDSORT;
  const auto skill = row->Skill();
  // Tested first, so an inherited skill keeps this group even on the final form.
  if (skill->IsInherit()) return skill->SortKey(Group::Inherit);
  return skill->SortKey(row->IsSecretInLibrary() ? Group::IsSecret : Group{});
}

}  // namespace olvane
