/*
 * Narrows a list of orbs and dragons to those that one screen's option lets through and orders
 * them, and separately picks what may be sold automatically. FilterAndSort builds one UnitFilter
 * per call, which reads the option together with the SortProfile of the list's type, so one option
 * can mean different tests in different lists. Units that pass are ordered by a tuple whose first
 * two numbers come from RuleKey and whose last two break ties. AutoSellCandidates uses neither the
 * option nor the filter: it goes by the saved settings alone.
 */
#include "units/sort/unit_sorting.h"

#include <tuple>
#include <unordered_set>

#include "base/id_hash.h"
#include "base/sequences.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/preferences/setting_growth.h"
#include "model/units/boost.h"
#include "model/user/user.h"
#include "units/sort/sort_profile.h"

namespace olvane {
namespace {

// An empty choice means no restriction, so a filter that was left alone lets everything through.
template <class T>
bool Allows(const std::vector<T>& kept, T value) {
  return kept.empty() || Seq::Contains(kept, value);
}

bool HasSkillOf(const SortOption::SkillKinds& kinds, const UserCard::Skills& skills) {
  return Seq::Any(skills, [&](const Rec<UserCardSkill>& skill) { return Seq::Contains(kinds, skill->DisplayKind()); });
}

// The first step counts as not evolved, so EvolStep 2 is the lowest that does. A unit without a
// master row is taken as not evolved.
bool IsEvolved(const IUserUnit& unit) { return unit.Unit() && unit.Unit()->EvolStep > 1; }

// Tests units against one list's option. A unit without a master row passes the tests that would read it.
class UnitFilter {
 public:
  // The deck is gathered once here rather than for each unit, and just when its box is ticked.
  // Otherwise both sets stay empty, which is harmless because PassesCommon looks into them under
  // the same tick.
  UnitFilter(const SortOption& option, SORT_TYPE type) : option(option), type(type), profile(SortProfile::Of(type)) {
    if (!IsTicked(CHECK_BOX::Deck)) return;
    for (const Rec<UserCard>& orb : UserCard::AllUserCardInDeck()) orbsInDeck.insert(orb->Id);
    for (const Rec<UserBeast>& dragon : User::Me()->UserBeastsInDeck()) dragonsInDeck.insert(dragon->Id);
  }

  // On a boost list or tab a dragon is judged by marks and boosts alone: level, deck, evolution,
  // rarity and cost are not asked there. The casts rely on IsBeast telling the two classes apart.
  bool Passes(const IUserUnit& unit) const {
    if (!unit.IsBeast()) return PassesCommon(unit) && PassesOrb(static_cast<const UserCard&>(unit));
    const auto& dragon = static_cast<const UserBeast&>(unit);
    if (type == SORT_TYPE::BoostBeastBase || option.IsBoostTab(type)) return PassesBoost(dragon);
    return PassesCommon(unit) && PassesKind(dragon) && PassesResonance(dragon);
  }

 private:
  bool IsTicked(CHECK_BOX box) const { return option.sortCheckBoxes.ValueOr(box, false); }
  // A box that the list lacks is neither ticked nor unticked.
  bool IsUnticked(CHECK_BOX box) const { return !option.sortCheckBoxes.ValueOr(box, true); }

  bool PassesCommon(const IUserUnit& unit) const {
    if (IsTicked(CHECK_BOX::Lv1) && unit.Level > 1) return false;
    // Orbs and dragons have a set each, so that a dragon's id cannot let in an orb with the same
    // number.
    if (IsTicked(CHECK_BOX::Deck) && !(unit.IsBeast() ? dragonsInDeck : orbsInDeck).contains(unit.Id)) return false;
    if (IsUnticked(CHECK_BOX::Evol) && IsEvolved(unit)) return false;

    const Rec<IUnit> master = unit.Unit();
    if (!master) return true;
    const SortOption::Detail& detail = option.detail;
    // Both bounds are inclusive, and a missing one is replaced by the unit's own cost, which meets
    // it. With a minimum of 10 and no maximum, a cost of 12 is tested as 12 >= 10 and 12 <= 12 and
    // passes.
    return Allows(detail.rarities, master->RarityEnum()) && master->Cost >= detail.minCost.value_or(master->Cost) &&
           master->Cost <= detail.maxCost.value_or(master->Cost);
  }

  bool PassesOrb(const UserCard& orb) const {
    if (const Rec<Card> master = orb.Card()) {
      // The option may hold choices for filters that this list does not have, so the profile is
      // asked first. The burst item rarities below have no such guard and count whenever some are
      // chosen.
      if (profile.Has(SortProfile::CardKind) && !Allows(option.cardKinds, master->KindEnum())) return false;
      if (profile.Has(SortProfile::BoostMark) && !Allows(option.boostMarks, master->MarkKindEnum())) return false;
      if (!Allows(option.burstItemCardRarities, master->EvolOriginRarity())) return false;
    }
    return !profile.HasDetail() || PassesSkills(orb.UserCardSkills());
  }

  bool PassesSkills(const UserCard::Skills& skills) const {
    // Each list that is not empty has to be met, and one inherited skill may meet both.
    for (const SortOption::SkillKinds* kinds : {&option.inheritableSkillKinds, &option.reInheritableSkillKinds}) {
      if (!kinds->empty() && !HasSkillOf(*kinds, Seq::Where(skills, &UserCardSkill::IsInherits))) return false;
    }
    if (IsTicked(CHECK_BOX::InheritSkill) && !Seq::Any(skills, &UserCardSkill::IsPlaceholder)) return false;

    const UserCard::Skills usable = Seq::Where(skills, &UserCardSkill::IsUseable);
    // An orb with no usable skill is settled here by its own box, before the chosen kinds are
    // looked at. So it passes even when kinds are chosen, unless that box is there and unticked.
    if (usable.empty()) return !IsUnticked(CHECK_BOX::HasNoSkills);
    return option.detail.skillKinds.empty() || HasSkillOf(option.detail.skillKinds, usable);
  }

  bool PassesKind(const UserBeast& dragon) const {
    return !profile.Has(SortProfile::BeastKind) ||
           Allows(option.beastKinds, dragon.IsMainBeast() ? BeastSkill::KIND::Main : BeastSkill::KIND::Sub);
  }

  // A sub dragon has no resonance, and the deck's picker does not ask it for one.
  bool PassesResonance(const UserBeast& dragon) const {
    const std::vector<Heart::RESONANCE_KIND>& kinds = option.detail.resonanceKinds;
    if (dragon.IsSubBeast()) return type == SORT_TYPE::DeckBeast || Allows(kinds, Heart::RESONANCE_KIND::None);
    const Rec<Heart> heart = dragon.UserBeastHeart() ? dragon.UserBeastHeart()->Heart() : nullptr;
    // A dragon with no heart, or whose heart has no master row, is matched as None.
    return Allows(kinds, heart ? heart->ResonanceKindEnum() : Heart::RESONANCE_KIND::None);
  }

  bool PassesBoost(const UserBeast& dragon) const {
    const auto marks = Seq::Select(option.boostMarks, [](Card::MARK_KIND mark) { return static_cast<int>(mark); });
    if (!marks.empty() && dragon.Beast() && !dragon.Beast()->HaveBoostMark(marks)) return false;

    // A pick of zero or less asks for nothing. The picks are read by the number of their
    // Boost::TYPE, so the option's boostKinds must keep that order.
    const auto hasPicked = [&](Boost::TYPE pick, auto valueOf) {
      const int wanted = Seq::AtOrNull(option.boostKinds, static_cast<int>(pick));
      return wanted <= 0 || Seq::Any(dragon.Boosts(), [&](const Rec<Boost>& boost) {
               return static_cast<int>(std::invoke(valueOf, *boost)) == wanted;
             });
    };
    // Category and kind are looked for separately, so two different boosts of one dragon may meet
    // them.
    return hasPicked(Boost::TYPE::CATEGORY, &Boost::Category) && hasPicked(Boost::TYPE::KIND, &Boost::KindNum);
  }

  // Held by reference, so the option has to outlive the filter.
  const SortOption& option;
  SORT_TYPE type;
  const SortProfile& profile;
  std::unordered_set<std::int64_t, IdHash> orbsInDeck;
  std::unordered_set<std::int64_t, IdHash> dragonsInDeck;
};

// What the rule compares first, and what next.
std::pair<double, int> RuleKey(const IUserUnit& unit, SORT_RULE rule) {
  // Null for an orb, which then gets 0 under the boost rules.
  const auto* dragon = dynamic_cast<const UserBeast*>(&unit);
  switch (rule) {
    // A double holds whole numbers exactly up to 2^53, so ids up to there keep their order.
    case SORT_RULE::New: return {static_cast<double>(unit.Id), 0};
    case SORT_RULE::Cost: return {unit.Cost(), 0};
    case SORT_RULE::Rarity: {
      const Rec<Beast> origin = dragon ? dragon->BoostOriginBeast() : nullptr;
      return {unit.Rarity, origin ? origin->Rarity : 0};
    }
    case SORT_RULE::Lv: return {unit.Level, 0};
    case SORT_RULE::TotalPower: return {unit.TotalStrength(), 0};
    case SORT_RULE::AssaultAtk: return {unit.AssaultAtk, 0};
    case SORT_RULE::AssaultDfn: return {unit.AssaultDfn, 0};
    case SORT_RULE::MagicAtk: return {unit.MagicAtk, 0};
    case SORT_RULE::MagicDfn: return {unit.MagicDfn, 0};
    case SORT_RULE::BoostLv: return {dragon ? dragon->BoostLevel : 0, 0};
    case SORT_RULE::BoostPower: return {dragon ? dragon->BoostPowerMax() : 0, 0};
  }
  return {0, 0};
}

}  // namespace

RecList<IUserUnit> FilterAndSort(const RecList<IUserUnit>& units, const SortOption& option, SORT_TYPE type) {
  const UnitFilter filter(option, type);
  const SORT_RULE rule = option.Rule(type);
  // The sort runs upwards, so a descending order negates the keys: levels 5 and 9 become -5 and
  // -9, and 9 comes first.
  const int direction = option.Order(type) == SORT_ORDER::Desc ? -1 : 1;
  const auto passing = Seq::Where(units, [&](const Rec<IUserUnit>& unit) { return filter.Passes(*unit); });
  // Ties go to the higher ids, in either direction.
  return Seq::OrderBy(passing, [&](const Rec<IUserUnit>& unit) {
    const auto [first, next] = RuleKey(*unit, rule);
    const Rec<IUnit> master = unit->Unit();
    // Units equal under the rule are grouped by master row before their own ids decide. One
    // without a master row counts as 0 there.
    return std::tuple(direction * first, direction * next, master ? -master->Id : 0, -unit->Id);
  });
}

RecList<IUserUnit> AutoSellCandidates(const RecList<IUserUnit>& units) {
  using Settings = Setting::UnitSellSelectAuto;
  const bool onlyLevel1 = Settings::Level1();
  const bool takesEvolved = Settings::Evoled();
  const bool takesRareOrbs = Settings::R2();
  const bool takesSkills = Settings::HasSkill();

  const auto allowed = Seq::Where(units, [&](const Rec<IUserUnit>& unit) {
    // Without a master row the evolution step is unknown, so such a unit is not offered.
    if (unit->IsLocked() || !unit->Unit()) return false;
    if ((onlyLevel1 && unit->Level != 1) || (!takesEvolved && IsEvolved(*unit))) return false;
    // Dragons may go up to R whatever the settings say. Orbs stop at N unless the R setting is on,
    // and the skill setting below also concerns orbs alone.
    const IUnit::RARITY limit = unit->IsBeast() || takesRareOrbs ? IUnit::RARITY::R : IUnit::RARITY::N;
    return unit->Rarity <= static_cast<int>(limit) && (unit->IsBeast() || takesSkills || !unit->HasSkill());
  });
  // Rarity decides first and strength just within one rarity, so a strong N still comes before a
  // weak R.
  return Seq::OrderBy(allowed,
                      [](const Rec<IUserUnit>& unit) { return std::pair(unit->Rarity, unit->TotalStrength()); });
}

}  // namespace olvane
