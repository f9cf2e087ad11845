/*
 * Holds the table that describes each kind of list: the sections it shows, the prefix of its
 * detail keys and its check boxes. The defaults, the popup and the saved form all consult it, so a
 * change to one row alters what is offered, what is filled at first and what is written. Rows are
 * found by position, so their order is part of the contract.
 */
#include "units/sort/sort_profile.h"

namespace olvane {

// The rows must follow the order of `SORT_TYPE` exactly, with one row for each value. The table is
// built on the first call and lives until the program ends, so references to its rows stay valid.
const std::vector<SortProfile>& SortProfile::All() {
  using Type = SORT_TYPE;
  using enum CHECK_BOX;
  // The sets that several rows share. A row that differs in one section spells its sections out,
  // as `BurstBase` does with `BurstItems` in place of `DetailRarity`.
  constexpr unsigned ORBS = UnitRule | DetailSkillKind | DetailRarity;
  constexpr unsigned DRAGONS = UnitRule | DetailBeastRarity | DetailResonance;
  // Carries its own rule section, so `BoostBeastBase`, which has this set alone, offers no
  // `UnitRule`.
  constexpr unsigned BOOSTS = BoostRule | BoostMark | BeastBoost;

  // clang-format off
  static const std::vector<SortProfile> profiles{
      {Type::PowerupCardBase, ORBS, "DetailSortPowerupCardBase", {Lv1, Deck, Evol}},
      {Type::PowerupCardFeed, ORBS, "DetailSortPowerupCardFeed", {Lv1, Evol, HasNoSkills}},
      {Type::AutoPowerupCardBase, UnitRule | CardKind, "", {}},
      {Type::EvolBase, ORBS, "DetailSortEvolCardBase", {Lv1, Deck}},
      {Type::BurstBase, UnitRule | DetailSkillKind | BurstItems, "DetailSortBurstCardBase", {Lv1, Deck}},
      {Type::InheritBase, UnitRule | InheritSkillKind | DetailRarity, "DetailSortInheritCardBase",
       {Lv1, Deck, Evol, InheritSkill}},
      {Type::InheritFeed, ORBS, "DetailSortInheritCardFeed", {Lv1, Deck, Evol}},
      {Type::ReInheritBase, UnitRule | ReInheritSkillKind | DetailRarity, "DetailSortReInheritCardBase",
       {Lv1, Deck, Evol, InheritSkill}},
      {Type::ReInheritFeed, ORBS, "DetailSortReInheritCardFeed", {Lv1, Deck, Evol}},
      {Type::LimitBreakBase, ORBS, "DetailSortLimitBreakCardBase", {Evol, Deck}},
      {Type::LimitBreakFeed, UnitRule | CardKind, "", {}},
      {Type::PowerupBeastBase, DRAGONS | BeastKind | BOOSTS, "DetailSortPowerupBeastBase", {Lv1, Deck, Evol}},
      {Type::LimitBreakBeastBase, DRAGONS | BeastKind | BOOSTS, "DetailSortLimitBreakBeastBase", {Lv1, Deck, Evol}},
      {Type::PowerupBeastFeed, DRAGONS | BeastKind, "DetailSortPowerupBeastFeed", {Lv1, Evol}},
      {Type::DeckCard, ORBS, "DetailSortDeck", {Lv1, Evol, HasNoSkills}},
      {Type::DeckBeast, DRAGONS, "DetailSortDeckBeast", {Lv1, Evol}},
      {Type::SellCard, UnitRule | CardKind, "", {}},
      {Type::SellBeast, UnitRule | BeastKind, "", {}},
      {Type::CardDictionary, CardKind | CardRarity | NameSearch, "", {}},
      {Type::BeastDictionary, BeastRarity | NameSearch, "", {}},
      {Type::DeckSkill, SkillRule, "", {}},
      {Type::SkillDictionary, DictionarySkillRule, "", {}},
      {Type::BoostCardBase, UnitRule | CardKind | BoostMark, "", {}},
      {Type::BoostBeastBase, BOOSTS, "", {}},
      {Type::DeckSubBeast, UnitRule | DetailBeastRarity, "DetailSortDeckSubBeast", {Lv1, Evol}},
      {Type::DeckSkillEdit, SkillRule, "", {}},
  };
  // clang-format on
  return profiles;
}

// The enumerator's number is the row's index: `EvolBase` is 3 and gets the fourth row. A value
// added to the enumeration without a row in the same place shifts every later lookup, and `at`
// throws for a number past the last row.
const SortProfile& SortProfile::Of(SORT_TYPE type) { return All().at(static_cast<std::size_t>(type)); }

}  // namespace olvane
