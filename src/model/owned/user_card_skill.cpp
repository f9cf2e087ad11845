/*
 * Sorts an orb's skills into inherited, secret and limit-break ones by comparing the slot with the
 * orb's master card. The tests go from the slot through its orb to that card and answer false when
 * a link is absent. SkillSort turns the answers into one group for ordering lists.
 */
#include "model/owned/user_card_skill.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/owned/user_card.h"

namespace olvane {

TABLE(UserCardSkill, "user_card_skills",
      COLUMNS(RemainSkillupCount, Id, Level, MaxLevel, Inherited, UserId, UserCardId, SkillId), LINK(Skill, SkillId),
      LINK(UserCard, UserCardId));

Rec<Card> UserCardSkill::MasterCard() const {
  const auto orb = UserCard();
  return orb ? orb->Card() : nullptr;
}

bool UserCardSkill::IsBeyondFirstForm(const Card& master) const {
  if (Inherited || !Skill()) return false;
  // EvolOrigin is compared as the first form's card id: with origin 101, a skill linked to 101
  // gives false and one linked only to 103 gives true.
  return !Seq::Any(Skill()->CardSkills(), [&](const auto& link) { return link->CardId == master.EvolOrigin; });
}

bool UserCardSkill::IsSecret() const {
  const Rec<Card> master = MasterCard();
  return master && master->EvolStep != master->MaxEvolStep && IsBeyondFirstForm(*master);
}

bool UserCardSkill::IsLearnedSecret() const {
  const Rec<Card> master = MasterCard();
  // Limit-break secrets are excluded because they too can be absent from the first form.
  return master && master->EvolStep == master->MaxEvolStep && !IsLimitbreakSecret() && IsBeyondFirstForm(*master);
}

bool UserCardSkill::IsLimitbreakSecret() const {
  const Rec<Card> master = MasterCard();
  return master && Seq::Any(master->CardLimitbreakSkills(), [&](const auto& gained) {
           return gained->LimitbreakSecret.value_or(false) && gained->SkillId == SkillId;
         });
}

std::optional<Skill::DISPLAY_KIND> UserCardSkill::DisplayKind() const {
  const auto skill = Skill();
  return skill ? std::optional(skill->DisplayKind()) : std::nullopt;
}

std::string UserCardSkill::SkillSort(const Rec<UserCardSkill>& row) {
  using Group = olvane::Skill::DISPLAY_KIND_SECONDSORT;
  Group group{};
  // The first match wins, so a limit-break secret stays in that group even when it is also
  // inherited. A row that matches nothing keeps the zero group.
  if (row->IsLimitbreakSecret()) {
    group = Group::IsLimit;
  } else if (row->IsInherits()) {
    group = Group::Inherit;
  } else if (row->IsSecret() || row->IsLearnedSecret()) {
    group = Group::IsSecret;
  }
  return row->Skill() ? row->Skill()->SortKey(group) : std::string();
}

}  // namespace olvane
