/*
 * Maps orb forms to their table and derives a form's evolution line, skills and limit-break steps.
 * `NextCardId` chains the forms in both directions, and the ordered walks along it feed the lookup
 * by step and the learned skills. `EvolOrigin` gathers the whole line at once, from which the
 * final form's skills are taken.
 */
#include "model/units/card.h"

#include <algorithm>
#include <set>

#include "framework/ks_strings.h"
#include "model/core/table.h"
#include "model/units/card_illust.h"

namespace olvane {

TABLE(Card, "cards",
      COLUMNS(Id, LimitbreakPatternId, MaxLimitbreakStep, Name, Label, FlavorText, Kind, Cost, Rarity, EvolOrigin,
              EvolStep, MaxEvolStep, PreMaxLevel, BaseAssaultAtk, BaseAssaultDfn, BaseMagicAtk, BaseMagicDfn,
              Up1AssaultAtk, Up1AssaultDfn, Up1MagicAtk, Up1MagicDfn, Up2AssaultAtk, Up2AssaultDfn, Up2MagicAtk,
              Up2MagicDfn, Up3AssaultAtk, Up3AssaultDfn, Up3MagicAtk, Up3MagicDfn, EvolutionUp, BurstUp, NextCardId,
              ImageNumber, VersionNumber, TalkAppear, ImageEvolStep, PublishAt, Mark),
      LINK(NextCard, NextCardId), LINK_BY(PrevCard, NextCardId), LINK(Origin, EvolOrigin),
      LINK_BY(EvolCards, EvolOrigin, EvolOrigin), LINK_BY(CardSkills, CardId),
      LINK_BY(CardLimitbreakPatterns, LimitbreakPatternId, LimitbreakPatternId),
      LINK_BY(CardLimitbreakSkills, EvolOrigin, EvolOrigin), LINK_BY(CardIllust, EvolOrigin, EvolOrigin));

RecList<Card> Card::PublishingCards() { return Where(&Card::IsPublishing); }

std::string Card::KindDisplayName(KIND kind) {
  switch (kind) {
    case KIND::Human: return KsStrings::CARD_KIND_HUMAN;
    case KIND::God: return KsStrings::CARD_KIND_GOD;
    case KIND::Daemon: return KsStrings::CARD_KIND_DAEMON;
  }
  return {};
}

std::string Card::IllustratorName() const {
  const auto credit = CardIllust();
  return credit && credit->Illustrator() ? credit->Illustrator()->Name : std::string();
}

// Without an origin the result is the enum's zero value.
Card::RARITY Card::EvolOriginRarity() const { return Origin() ? Origin()->RarityEnum() : RARITY{}; }

RecList<Card> Card::NextCards() const { return Follow(Self(), &Card::NextCard); }

RecList<Card> Card::PrevCards() const {
  RecList<Card> forms = Follow(Self(), &Card::PrevCard);
  std::ranges::reverse(forms);
  return forms;
}

RecList<Card> Card::CardsInEvol() const {
  RecList<Card> line = PrevCards();
  // Both walks contain this form, so one copy has to go: for the second of three forms, {1, 2} and
  // {2, 3} join to {1, 2, 3}. The first walk holds at least this form, so there is an element to
  // remove.
  line.pop_back();
  for (const Rec<Card>& form : NextCards()) line.push_back(form);
  return line;
}

Rec<Card> Card::CardInEvol(int evolStep) const {
  for (const Rec<Card>& form : CardsInEvol()) {
    if (form->EvolStep == evolStep) return form;
  }
  return Self();
}

RecList<CardSkill> Card::SkillsInCurrentEvol() const {
  RecList<CardSkill> learned;
  std::set<OptionalId> skillIds;
  // The oldest form comes first, so the set lets its row in and turns away a later row with the
  // same skill id.
  for (const Rec<Card>& form : PrevCards()) {
    for (const Rec<CardSkill>& row : form->CardSkills()) {
      if (skillIds.insert(row->SkillId).second) learned.push_back(row);
    }
  }
  return learned;
}

RecList<CardSkill> Card::SecretSkills() const {
  Rec<Card> finalForm;
  for (const Rec<Card>& form : EvolCards()) {
    // Table order need not follow evolution, so the highest step is searched for; on a tie the
    // later row wins.
    if (!finalForm || form->EvolStep >= finalForm->EvolStep) finalForm = form;
  }
  return finalForm ? finalForm->CardSkills() : RecList<CardSkill>();
}

Card::LimitbreakEffectInfo Card::LimitbreakInfo() const {
  if (!limitbreakInfo) limitbreakInfo = BuildLimitbreakInfo();
  return *limitbreakInfo;
}

Card::LimitbreakEffectInfo Card::BuildLimitbreakInfo() const {
  const RecList<CardLimitbreakSkill> skills = CardLimitbreakSkills();
  LimitbreakEffectInfo info;
  for (const Rec<CardLimitbreakPattern>& pattern : CardLimitbreakPatterns()) {
    if (pattern->Step > MaxLimitbreakStep) continue;
    // Skills are matched by step number, not by position as with dragons; the first row of a step
    // counts.
    const auto skill = std::ranges::find(skills, pattern->Step, &CardLimitbreakSkill::Step);
    // A step that gives no skill, or has no row for it, still gets its effect, with a null
    // `GiveSkill`.
    info.Effects.push_back({{pattern}, pattern->IsGiveSkill() && skill != skills.end() ? *skill : nullptr});
  }
  return info;
}

}  // namespace olvane
