/*
 * Checks how lists of orbs and dragons are filtered, sorted and remembered. The SortOption tests
 * write an option as JSON text and read it back, whole or damaged. The UnitSorting fixture fills
 * small master and owned tables; Listed alters a default option, runs it through FilterAndSort and
 * returns the ids in order, so one expectation covers both which units pass and where they stand.
 * Some tests load a table again to alter a unit.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/sequences.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/preferences/save_store.h"
#include "model/preferences/setting_growth.h"
#include "tests/support/tables.h"
#include "units/sort/sort_option_dto.h"
#include "units/sort/sort_popup.h"
#include "units/sort/sort_profile.h"
#include "units/sort/unit_sorting.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using Ids = std::vector<std::int64_t>;
using RARITY = IUnit::RARITY;
using RESONANCE = Heart::RESONANCE_KIND;
using enum SORT_TYPE;

TEST(SortOption, EveryKindOfListReadsBackWhatItSaved) {
  for (const SORT_TYPE type : EnumValues<SORT_TYPE>()) {
    ASSERT_EQ(SortProfile::Of(type).type, type);
    SortOption option = SortOption::Defaults(type);
    option.boostMarks = {Card::MARK_KIND::Blue};
    option.sortRule = SORT_RULE::MagicDfn;
    option.skillSortRule = SKILL_SORT_RULE::Lv;
    option.dictionarySkillSortRule = DICTIONARY_SKILL_SORT_RULE::Ap;
    option.sortOrderBoostTab = SORT_ORDER::Asc;
    option.searchWord = "竜";
    if (SortProfile::Of(type).HasDetail()) option.detail.maxCost = 12;
    EXPECT_TRUE(SortOptionDTO::Read(SortOptionDTO::Write(option, type), type) == option) << EnumName(type);
    EXPECT_LT(SortOptionDTO::Write(option, type).size(), SortOptionDTO::MAX_SAVED_BYTES / 8) << EnumName(type);
  }
}

TEST(SortOption, AnOlderTextIsFilledInAndABrokenOneGivesTheDefaults) {
  auto saved = nlohmann::json::parse(SortOptionDTO::Write(SortOption::Defaults(DeckBeast), DeckBeast));
  // A number saved as text still reads as 7, a null order falls back to Desc, and the erased kinds
  // come back with 5 entries. The check on erase proves that the key existed under this name;
  // otherwise nothing would have been removed.
  saved["DetailSortDeckBeastMinCost"] = "7";
  saved["SortOrderBaseTab"] = nullptr;
  ASSERT_EQ(saved.erase("DetailSortDeckBeastResonanceKinds"), 1u);
  SaveStore::Save(saved.dump(), "sort_DeckBeast");
  const SortOption option = SortPopup::CreateSortOptionInstance(DeckBeast);
  EXPECT_EQ(option.detail.minCost, 7);
  EXPECT_EQ(option.detail.resonanceKinds.size(), 5u);
  EXPECT_EQ(option.boostMarks.size(), 3u);
  EXPECT_EQ(option.sortOrderBaseTab, SORT_ORDER::Desc);

  // Read up to its bound, whatever it pads; a longer text gives the defaults.
  for (const std::size_t size : {SortOptionDTO::MAX_SAVED_BYTES, SortOptionDTO::MAX_SAVED_BYTES + 1}) {
    const std::string text = saved.dump();
    // Trailing spaces are valid JSON, so only the length differs between the two turns: at the
    // bound the 7 is read, one byte above it the default is.
    SaveStore::Save(text + std::string(size - text.size(), ' '), "sort_DeckBeast");
    EXPECT_EQ(SortPopup::CreateSortOptionInstance(DeckBeast).detail.minCost,
              size == SortOptionDTO::MAX_SAVED_BYTES ? 7 : SortOption::Defaults(DeckBeast).detail.minCost);
  }

  // One bad list voids the whole text: the minCost of 7, readable until now, is lost with it.
  saved["SortCheckBoxesValues"] = {true};
  for (const std::string& broken : {saved.dump(), std::string("not json"), std::string("{}")}) {
    SaveStore::Save(broken, "sort_DeckBeast");
    EXPECT_TRUE(SortPopup::CreateSortOptionInstance(DeckBeast) == SortOption::Defaults(DeckBeast)) << broken;
  }
}

class UnitSorting : public testing::Test {
 protected:
  // Orbs 13 and 14 are two forms of the line that starts at card 2, as dragons 22 and 23 are for
  // beast 2. Dragon 23 has a subbreak row and no heart row.
  UnitSorting() {
    LoadTable("cards", {{"id", "rarity", "kind", "cost", "evol_origin", "evol_step"},
                        {1, 1, 1, 3, 1, 1},
                        {2, 2, 2, 5, 2, 1},
                        {3, 3, 2, 5, 2, 2},
                        {4, 4, 3, 9, 4, 1}});
    // The last one has no master row.
    LoadTable("user_cards", {{"id", "card_id", "rarity", "level", "magic_atk", "locked"},
                             {11, 1, 1, 1, 50, 0},
                             {12, 1, 1, 4, 20, 0},
                             {13, 2, 2, 1, 10, 0},
                             {14, 3, 3, 1, 90, 0},
                             {15, 4, 4, 1, 70, 1},
                             {16, 99, 1, 1, 0, 0}});
    LoadTable("beasts", {{"id", "rarity", "evol_origin", "evol_step"}, {1, 3, 1, 1}, {2, 2, 2, 1}, {3, 3, 2, 2}});
    LoadTable(
        "user_beasts",
        {{"id", "beast_id", "rarity", "level", "boost_level"}, {21, 1, 3, 1, 1}, {22, 2, 2, 5, 9}, {23, 3, 3, 1, 4}});
    LoadTable("hearts", {{"id", "resonance_kind"}, {1, 2}, {2, 3}});
    LoadTable("user_beast_hearts", {{"id", "user_beast_id", "heart_id"}, {1, 21, 1}, {2, 22, 2}});
    LoadTable("user_beast_subbreaks", {{"id", "user_beast_id"}, {1, 23}});
  }

  static RecList<IUserUnit> Orbs() { return ListOf<IUserUnit>(UserCard::All()); }
  static RecList<IUserUnit> Dragons() { return ListOf<IUserUnit>(UserBeast::All()); }

  static Ids Listed(const RecList<IUserUnit>& units, SORT_TYPE type, const std::function<void(SortOption&)>& change) {
    SortOption option = SortOption::Defaults(type);
    change(option);
    return Seq::Select(FilterAndSort(units, option, type), &IUserUnit::Id);
  }
};

// Costs are 9 for 15, 5 for 13 and 14, 3 for 11 and 12. Turning the direction reverses the costs
// but not the ties, so merely reversing the falling list would fail. Orb 16 has no card and counts
// as lowest. Dragons 21 and 23 both have rarity 3, but the first form of 23 has rarity 2, which
// puts 21 ahead despite its lower id.
TEST_F(UnitSorting, TiesGoToTheHigherIdsInEitherDirection) {
  EXPECT_THAT(Listed(Orbs(), SellCard, [](SortOption& o) { o.sortRule = SORT_RULE::Cost; }),
              ElementsAre(15, 14, 13, 12, 11, 16));
  const auto byRisingCost = [](SortOption& o) {
    o.sortRule = SORT_RULE::Cost;
    o.sortOrder = SORT_ORDER::Asc;
  };
  EXPECT_THAT(Listed(Orbs(), SellCard, byRisingCost), ElementsAre(16, 12, 11, 14, 13, 15));
  // Dragons of one rarity go by that of their first forms.
  EXPECT_THAT(Listed(Dragons(), SellBeast, [](SortOption& o) { o.sortRule = SORT_RULE::Rarity; }),
              ElementsAre(21, 23, 22));
}

TEST_F(UnitSorting, OrbsAreFiltered) {
  const auto onlyGods = [](SortOption& o) { o.cardKinds = {Card::KIND::God}; };
  // Kind 2 belongs to cards 2 and 3, held as 13 and 14; orb 16 has no card to judge and is let
  // through.
  EXPECT_THAT(Listed(Orbs(), SellCard, onlyGods), ElementsAre(16, 14, 13));
  // This list takes no notice of the kinds, so the six orbs stay.
  EXPECT_EQ(Listed(Orbs(), PowerupCardBase, onlyGods).size(), 6u);
  EXPECT_THAT(Listed(Orbs(), DeckCard, [](SortOption& o) { o.detail.minCost = o.detail.maxCost = 5; }),
              ElementsAre(16, 14, 13));
  // Orb 13 has rarity 2 and 14 has rarity 3, yet one picked rarity takes both, as forms of one
  // line.
  EXPECT_THAT(Listed(Orbs(), BurstBase, [](SortOption& o) { o.burstItemCardRarities = {RARITY::R}; }),
              ElementsAre(16, 14, 13));
  // Lv1 drops 12, which is at level 4, and Evol set to false drops 14, the second form of its
  // line.
  const auto untouched = [](SortOption& o) { o.sortCheckBoxes = {{CHECK_BOX::Lv1, true}, {CHECK_BOX::Evol, false}}; };
  EXPECT_THAT(Listed(Orbs(), DeckCard, untouched), ElementsAre(16, 15, 13, 11));
  // The tables give no orb a skill, so refusing orbs without one empties the list.
  EXPECT_THAT(Listed(Orbs(), DeckCard, [](SortOption& o) { o.sortCheckBoxes[CHECK_BOX::HasNoSkills] = false; }),
              ElementsAre());
}

TEST_F(UnitSorting, ASubDragonHasNoResonanceAndTheBoostTabIgnoresTheBaseTab) {
  const auto ground = [](SortOption& o) { o.detail.resonanceKinds = {RESONANCE::Ground}; };
  // Dragon 23 has no resonance to match: the feed list drops it, while the deck list keeps it.
  // Dragon 22 has another resonance and falls out of both.
  EXPECT_THAT(Listed(Dragons(), PowerupBeastFeed, ground), ElementsAre(21));
  EXPECT_THAT(Listed(Dragons(), DeckBeast, ground), ElementsAre(23, 21));
  EXPECT_THAT(Listed(Dragons(), SellBeast, [](SortOption& o) { o.beastKinds = {BeastSkill::KIND::Sub}; }),
              ElementsAre(23));

  // The option still asks for ground and level 1, but with the boost tab on, 22 at level 5 is
  // listed too. The boost tab's own rule sets the order: boost levels 1, 4 and 9 give 21, 23, 22.
  const auto boostTab = [&](SortOption& o) {
    ground(o);
    o.sortCheckBoxes[CHECK_BOX::Lv1] = true;
    o.boostMarks.clear();
    o.IsBoostTabInPowerupBeastBase = true;
    o.boostSortRule = SORT_RULE::BoostLv;
    o.sortOrderBoostTab = SORT_ORDER::Asc;
  };
  EXPECT_THAT(Listed(Dragons(), PowerupBeastBase, boostTab), ElementsAre(21, 23, 22));
}

TEST_F(UnitSorting, TheAutomaticPickTakesTheCheapestThatTheSettingsAllow) {
  const auto picked = [](const RecList<IUserUnit>& units) {
    return Seq::Select(AutoSellCandidates(units), &IUserUnit::Id);
  };
  // These are the orbs of rarity 1 that have a card; 16 has none and is left out.
  EXPECT_THAT(picked(Orbs()), ElementsAre(12, 11));
  EXPECT_THAT(picked(Dragons()), ElementsAre(22));
  // SetR2 lets 13 in, and SetLevel1 drops 12 for its level of 4. Settings stay in force for the
  // steps that follow.
  Setting::UnitSellSelectAuto::SetR2(true);
  Setting::UnitSellSelectAuto::SetLevel1(true);
  EXPECT_THAT(picked(Orbs()), ElementsAre(11, 13));
  LoadTable("user_card_skills", {{"id", "user_card_id"}, {1, 13}});
  EXPECT_THAT(picked(Orbs()), ElementsAre(11));
  Setting::UnitSellSelectAuto::SetHasSkill(true);
  EXPECT_THAT(picked(Orbs()), ElementsAre(11, 13));
  // An evolved unit is taken only once the settings allow it.
  Setting::UnitSellSelectAuto::SetLevel1(false);
  // Dragon 22 now counts as evolved. The level 1 setting had to be lifted first, as 22 is at level
  // 5 and would be left out for that alone.
  LoadTable("beasts", {{"id", "rarity", "evol_origin", "evol_step"}, {1, 3, 1, 1}, {2, 2, 2, 2}, {3, 3, 2, 2}});
  EXPECT_THAT(picked(Dragons()), ElementsAre());
  Setting::UnitSellSelectAuto::SetEvoled(true);
  EXPECT_THAT(picked(Dragons()), ElementsAre(22));
}

// A boost dragon passes when its boosts have the category and the kind picked, both of them.
TEST_F(UnitSorting, TheBoostPickerWantsBothTheCategoryAndTheKind) {
  LoadTable("boosts", {{"id", "kind"}, {1, 21}});
  LoadTable("beast_boosts", {{"id", "beast_id", "boost_id"}, {1, 1, 1}});
  const auto picking = [](int category, int kind) {
    // The captures are copies because the returned function outlives the parameters of picking;
    // references to them would dangle.
    return [=](SortOption& o) {
      o.boostMarks.clear();
      o.boostKinds = {category, kind};
    };
  };
  // Boost 1, of kind 21, sits on beast 1 alone and falls in category 2. A 0 leaves its half of the
  // choice open, so 2 with 0 still finds 21, and two zeros let through the dragons without boosts.
  EXPECT_THAT(Listed(Dragons(), BoostBeastBase, picking(2, 21)), ElementsAre(21));
  EXPECT_THAT(Listed(Dragons(), BoostBeastBase, picking(2, 0)), ElementsAre(21));
  EXPECT_THAT(Listed(Dragons(), BoostBeastBase, picking(2, 22)), ElementsAre());
  EXPECT_THAT(Listed(Dragons(), BoostBeastBase, picking(4, 21)), ElementsAre());
  EXPECT_EQ(Listed(Dragons(), BoostBeastBase, picking(0, 0)).size(), 3u);
}

// An orb passes the inheritable skill kinds picked when one of its inherited skills is of a kind picked.
TEST_F(UnitSorting, TheInheritPickerWantsAnInheritedSkillOfAKindPicked) {
  LoadTable("skills", {{"id", "kind"}, {1, 1}, {2, 4}});
  // Orbs 11 and 12 both have skill 1, but 12 did not inherit it, so the Front pick lists 11 alone.
  LoadTable("user_card_skills",
            {{"id", "user_card_id", "skill_id", "inherited"}, {1, 11, 1, 1}, {2, 13, 2, 1}, {3, 12, 1, 0}});
  const auto kinds = [](std::vector<Skill::DISPLAY_KIND> picked) {
    return [=](SortOption& o) { o.inheritableSkillKinds = picked; };
  };
  EXPECT_THAT(Listed(Orbs(), InheritBase, kinds({Skill::DISPLAY_KIND::Front})), ElementsAre(11));
  EXPECT_THAT(Listed(Orbs(), InheritBase, kinds({Skill::DISPLAY_KIND::Back})), ElementsAre(13));
}

// A boost dragon passes the marks picked when it bears one of them.
TEST_F(UnitSorting, TheBoostPickerWantsAMarkPicked) {
  LoadTable("beasts",
            {{"id", "rarity", "evol_origin", "evol_step", "mark"}, {1, 3, 1, 1, 1}, {2, 2, 2, 1, 6}, {3, 3, 2, 2, 0}});
  const auto marked = [](std::vector<Card::MARK_KIND> marks) {
    return [=](SortOption& o) {
      o.boostMarks = marks;
      o.boostKinds = {0, 0};
    };
  };
  // An empty pick filters nothing, which is how 23, with mark 0, gets through in the last check.
  EXPECT_THAT(Listed(Dragons(), BoostBeastBase, marked({Card::MARK_KIND::Red})), ElementsAre(21));
  EXPECT_THAT(Listed(Dragons(), BoostBeastBase, marked({Card::MARK_KIND::Blue, Card::MARK_KIND::Red})),
              ElementsAre(22, 21));
  EXPECT_EQ(Listed(Dragons(), BoostBeastBase, marked({})).size(), 3u);
}

}  // namespace
}  // namespace olvane
