/*
 * Maps dragon forms to their table and derives from linked rows what one row does not hold.
 * `NextBeastId` gives the chain in both directions, while rows that belong to a whole line are
 * joined through `EvolOrigin`, the id of its first form. The stage of growth, the boost marks and
 * the cached limit-break steps build on these.
 */
#include "model/units/beast.h"

#include <algorithm>

#include "model/core/table.h"
#include "model/units/beast_illust.h"

namespace olvane {

TABLE(Beast, "beasts",
      COLUMNS(Id, LimitbreakPatternId, MaxLimitbreakStep, Name, Label, Cost, Rarity, EvolOrigin, EvolStep, MaxEvolStep,
              PreMaxLevel, BaseAssaultAtk, BaseAssaultDfn, BaseMagicAtk, BaseMagicDfn, Up1AssaultAtk, Up1AssaultDfn,
              Up1MagicAtk, Up1MagicDfn, Up2AssaultAtk, Up2AssaultDfn, Up2MagicAtk, Up2MagicDfn, Up3AssaultAtk,
              Up3AssaultDfn, Up3MagicAtk, Up3MagicDfn, EvolutionUp, BurstUp, ImageNumber, VersionNumber, NextBeastId,
              FlavorText, ImageEvolStep, PublishAt, ImageIgnoreReverse, Mark),
      LINK(NextBeast, NextBeastId), LINK_BY(PrevBeast, NextBeastId), LINK(Origin, EvolOrigin),
      LINK_BY(EvolBeasts, EvolOrigin, EvolOrigin), LINK_BY(BeastHearts, BeastId), LINK_BY(BeastSubbreaks, BeastId),
      LINK_BY(BeastBoosts, BeastId), LINK_BY(BeastIllust, EvolOrigin, EvolOrigin),
      LINK_BY(BeastLimitbreakPatterns, LimitbreakPatternId, LimitbreakPatternId),
      LINK_BY(BeastLimitbreakHearts, EvolOrigin, EvolOrigin),
      LINK_BY(BeastLimitbreakSubbreaks, EvolOrigin, EvolOrigin));

RecList<Beast> Beast::PublishingBeasts() { return Where(&Beast::IsPublishing); }

Unit::UnitStandViewScale Beast::StandViewScale() const {
  switch (EvolState()) {
    case BeastEvolState::Child: return Unit::UnitStandViewScale::Normal;
    case BeastEvolState::Adult: return Unit::UnitStandViewScale::Large;
    // Perfect ends up here.
    default: return Unit::UnitStandViewScale::ExLarge;
  }
}

std::string Beast::IllustratorName() const {
  const auto credit = BeastIllust();
  return credit && credit->Illustrator() ? credit->Illustrator()->Name : std::string();
}

RecList<Beast> Beast::PrevBeasts() const {
  RecList<Beast> forms = Follow(Self(), &Beast::PrevBeast);
  // The walk starts at this form and goes back, so the oldest form comes last until the list is
  // turned.
  std::ranges::reverse(forms);
  return forms;
}

Beast::BeastEvolState Beast::EvolState() const {
  // Tested first, so the only form of a line is Child even when its `EvolStep` equals
  // `MaxEvolStep`.
  if (Id == EvolOrigin) return BeastEvolState::Child;
  return EvolStep == MaxEvolStep ? BeastEvolState::Perfect : BeastEvolState::Adult;
}

std::vector<int> Beast::BoostMarks() const {
  // Codes 4 to 6 are pairs and 7 is all three: 5 gives {1, 3}. A missing or unknown code gives
  // {0}.
  switch (Mark.value_or(0)) {
    case 1: return {1};
    case 2: return {2};
    case 3: return {3};
    case 4: return {1, 2};
    case 5: return {1, 3};
    case 6: return {2, 3};
    case 7: return {1, 2, 3};
    default: return {0};
  }
}

bool Beast::HaveBoostMark(const std::vector<int>& marks) const {
  // One common mark is enough: {2, 3} matches code 4, which is {1, 2}. A 0 in `marks` finds the
  // dragons without a boost mark.
  return std::ranges::find_first_of(marks, BoostMarks()) != marks.end();
}

Beast::LimitbreakEffectInfo Beast::LimitbreakInfo() const {
  if (!limitbreakInfo) {
    LimitbreakEffectInfo info;
    for (const Rec<BeastLimitbreakPattern>& pattern : BeastLimitbreakPatterns()) {
      if (pattern->Step <= MaxLimitbreakStep) info.Effects.push_back(EffectOf(pattern));
    }
    limitbreakInfo = std::move(info);
  }
  return *limitbreakInfo;
}

Beast::LimitbreakEffectInfo::LimitbreakEffect Beast::EffectOf(const Rec<LimitbreakPattern>& pattern) const {
  LimitbreakEffectInfo::LimitbreakEffect effect{{pattern}};
  if (!pattern->IsGiveSkill()) return effect;
  // A form with both kinds of break counts as main, and gets no sub break even when its line has
  // no row of gained hearts.
  if (IsMainBeast()) {
    if (BeastLimitbreakHearts.Any()) effect.ExchangeHeart = BeastLimitbreakHearts().front()->Heart();
  } else if (BeastLimitbreakSubbreaks.Any()) {
    effect.ExchangeSubbreak = BeastLimitbreakSubbreaks().front()->Subbreak();
  }
  return effect;
}

}  // namespace olvane
