#include <gmock/gmock.h>

#include <chrono>
#include <vector>

#include "base/format.h"
#include "base/sequences.h"
#include "framework/ks_strings.h"
#include "model/decks/user_deck.h"
#include "model/items/user_item.h"
#include "model/owned/growth_item_cautions.h"
#include "model/units/boost.h"
#include "model/user/user.h"
#include "tests/support/json_data.h"
#include "tests/support/shorthands.h"
#include "tests/support/tables.h"
#include "tests/support/work_time.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = Skill::DISPLAY_KIND;
using LINE = UserDeck::LINE;

// Orb line 10 has the forms 10 to 12, the base skill 1, the secret skill 2 and the ultimate skill 3. Skill 4 is a
// front inherit slot, 5 and 6 are front skills of line 20, and 7 is its back skill.
class OwnedUnits : public testing::Test {
 protected:
  OwnedUnits() {
    LoadTable("global_settings", {{"id", "leader_increase_rate"}, {1, 1.2}});
    LoadTable("users", {{"id", "max_deck_cost", "max_deck_card_count", "max_deck_beast_count"}, {1, 10, 2, 1}});
    LoadTable("cards", {{"id", "evol_origin", "evol_step", "max_evol_step", "max_limitbreak_step", "cost"},
                        {10, 10, 1, 3, 2, 5},
                        {11, 10, 2, 3, 2, 5},
                        {12, 10, 3, 3, 2, 5},
                        {20, 20, 1, 1, 0, 7},
                        {30, 30, 1, 1, 0, 9}});
    LoadTable("skills", {{"id", "kind", "marker", "cost", "ap"},
                         {1, 1, 0, 3, 9},
                         {2, 1, 0, 4, 5},
                         {3, 2, 0, 0, 0},
                         {4, 1, 2, 0, 0},
                         {5, 1, 0, 6, 5},
                         {6, 3, 0, 0, 0},
                         {7, 6, 0, 0, 0}});
    LoadTable("card_skills",
              {{"id", "card_id", "skill_id"}, {1, 10, 1}, {2, 10, 4}, {3, 12, 2}, {4, 20, 5}, {5, 20, 6}, {6, 20, 7}});
    LoadTable("card_limitbreak_skills", {{"id", "evol_origin", "skill_id", "limitbreak_secret"}, {1, 10, 3, true}});
    LoadTable("user_cards", {{"id", "user_id", "card_id", "evol_step", "exp", "limitbreak_step", "assault_atk"},
                             {1, 1, 11, 2, 50, 0, 1000},
                             {2, 1, 12, 3, 0, 2, 900},
                             {3, 1, 11, 2, 50, 0, 1000},
                             {4, 1, 10, 1, 10, 0, 100},
                             {5, 1, 20, 1, 0, 0, 300},
                             {6, 1, 30, 1, 0, 0, 200}});
    LoadTable("user_card_skills", {{"id", "user_card_id", "skill_id", "level", "max_level", "inherited"},
                                   {1, 1, 1, 5, 5, false},
                                   {2, 1, 2, 1, 5, false},
                                   {3, 1, 4, 1, 5, false},
                                   {4, 2, 2, 1, 5, false},
                                   {5, 2, 3, 1, 5, false},
                                   {6, 3, 6, 1, 5, true},
                                   {7, 3, 4, 1, 5, false},
                                   {8, 5, 5, 1, 5, false},
                                   {9, 5, 7, 1, 5, false},
                                   {10, 5, 1, 6, 9, true}});
    LoadTable("beasts", {{"id", "evol_origin"}, {1, 1}, {2, 2}});
    LoadTable("user_beasts", {{"id", "user_id", "beast_id", "assault_atk", "boost_level", "limitbreak_step"},
                              {1, 1, 1, 999, 1, 0},
                              {2, 1, 2, 10, 4, 2},
                              {3, 1, 1, 10, 1, 0}});
    LoadTable("user_beast_hearts", {{"id", "user_beast_id", "heart_id"}, {1, 1, 8}, {2, 2, 9}, {3, 3, 8}});
    LoadTable("user_decks", {{"id", "user_id", "used"}, {1, 1, true}});
    LoadTable("user_deck_cards", {{"id", "user_deck_id", "user_card_id", "leader", "boost_assault_atk"},
                                  {1, 1, 1, true, 150},
                                  {2, 1, 5, false, 150}});
    LoadTable("user_deck_beasts", {{"id", "user_deck_id", "user_beast_id", "kind", "leader"}, {1, 1, 1, 1, true}});
    LoadTable("user_deck_card_beasts", {{"id", "user_deck_card_id", "user_beast_id"}, {1, 1, 2}});
    LoadTable(
        "user_deck_skills",
        {{"id", "user_deck_id", "skill_id", "line"}, {1, 1, 1, 1}, {2, 1, 1, 1}, {3, 1, nullptr, 1}, {4, 1, 5, 7}});
  }

  static Rec<UserCard> Orb(int id) { return UserCard::Find(id); }
  static Rec<UserDeck> Deck() { return UserDeck::First(); }
};

TEST_F(OwnedUnits, ASecretSkillOpensAtTheFinalForm) {
  const auto sortKey = [](int id) { return UserCardSkill::SkillSort(UserCardSkill::Find(id)); };
  EXPECT_THAT(Ids(UserCardSkill::Where(&UserCardSkill::IsSecret)), ElementsAre(2));
  EXPECT_THAT(Ids(UserCardSkill::Where(&UserCardSkill::IsLearnedSecret)), ElementsAre(4));
  EXPECT_THAT(Seq::Select(std::vector{1, 3, 2, 4, 5}, sortKey),
              ElementsAre("_00_00_00", "_00_01_00", "_00_02_00", "_00_02_00", "_00_03_01"));
  // Neither the locked secret nor the empty slot can level.
  EXPECT_TRUE(Orb(1)->IsMaxAllSkillLevel());
  EXPECT_FALSE(Orb(1)->CanSkillup(Orb(5)));
  EXPECT_TRUE(Orb(2)->CanSkillup(Orb(5)));
}

TEST_F(OwnedUnits, GrowthSparesDeckMembersAndWhatTheLineStillNeeds) {
  EXPECT_THAT(Ids(Orb(3)->PowerupFeeds()), ElementsAre(6));
  EXPECT_THAT(Ids(Orb(2)->PowerupFeeds()), ElementsAre(3, 4, 6));
  EXPECT_THAT(Ids(Orb(3)->EvolFeeds()), ElementsAre(4, 1));
  EXPECT_EQ(Orb(3)->EvolFeedCount(), 1);
  EXPECT_THAT(Ids(Orb(1)->LimitbreakFeeds()), ElementsAre(4, 3, 2));
  // An inherited skill outranks standing in the deck.
  EXPECT_THAT(Ids(UserCard::StrongestInEvolUserCards()), ElementsAre(3));
  EXPECT_THAT(Ids(UserBeast::SellableUserBeasts()), ElementsAre(3));
}

// Which orbs each growth tab offers. User orbs 1 and 5 stand in the deck.
TEST_F(OwnedUnits, EachGrowthTabOffersTheOrbsItsRuleAllows) {
  LoadTable("cards", {{"id", "evol_origin", "evol_step", "max_evol_step", "max_limitbreak_step", "cost",
                       "limitbreak_pattern_id"},
                      {10, 10, 1, 3, 2, 5, 1},
                      {11, 10, 2, 3, 2, 5, 1},
                      {12, 10, 3, 3, 2, 5, 1},
                      {40, 40, 1, 2, 1, 5, 1},
                      {50, 50, 1, 2, 1, 5, 1}});
  LoadTable("card_limitbreak_patterns", {{"id", "limitbreak_pattern_id", "step"}, {1, 1, 1}, {2, 1, 2}});
  LoadTable("user_cards", {{"id", "user_id", "card_id", "evol_step", "exp", "limitbreak_step", "burst_potential"},
                           {1, 1, 11, 2, 50, 0, 0},
                           {2, 1, 12, 3, 0, 2, 1},
                           {3, 1, 12, 3, 0, 1, 0},
                           {4, 1, 10, 1, 10, 0, 2},
                           {5, 1, 40, 1, 5, 0, 0},
                           {6, 1, 40, 1, 9, 0, 0},
                           {7, 1, 50, 1, 0, 0, 0}});
  // One base for each line of two evolvable orbs or more; orb 7's line has one.
  EXPECT_THAT(Ids(UserCard::StrongestInEvolUserCards()), ElementsAre(1, 6));
  // Fully evolved, a step short of its last break, and with a spare orb of its line.
  EXPECT_THAT(Ids(UserCard::LimitbreakableUserCards()), ElementsAre(3));
  EXPECT_THAT(Ids(UserCard::BurstableUserCards()), ElementsAre(2, 4));
  // The chosen feeds cannot become the base of a power-up.
  EXPECT_THAT(Ids(UserCard::PowerupableUserCards({Orb(2), Orb(4)})), ElementsAre(1, 3, 5, 6, 7));
  // A base a break short keeps its line out of the feeds; a fully broken one takes them.
  EXPECT_THAT(Ids(Orb(3)->PowerupFeeds()), ElementsAre(6, 7));
  EXPECT_THAT(Ids(Orb(2)->PowerupFeeds()), ElementsAre(3, 4, 6, 7));
  // The count leaves out feeds in a deck.
  EXPECT_EQ(Orb(1)->EvolFeedCount(), 1);
  EXPECT_EQ(Orb(4)->EvolFeedCount(), 0);
  EXPECT_EQ(Orb(7)->EvolFeedCount(), 0);
}

TEST_F(OwnedUnits, InheritanceNeedsASlotOfTheKindAndANewSkill) {
  EXPECT_THAT(Ids(UserCard::InheritableUserCards()), ElementsAre(1, 3, 5));
  EXPECT_THAT(Ids(Orb(1)->InheritableSkillsByFeedUserCard(Orb(5))), ElementsAre(8));
  EXPECT_THAT(Ids(Orb(3)->InheritableSkillsByFeedUserCard(Orb(2))), ElementsAre(4));
  EXPECT_THAT(Ids(Orb(3)->InheritFeeds()), ElementsAre(2));
  EXPECT_THAT(Ids(Orb(3)->ReInheritFeeds()), ElementsAre(5));
  EXPECT_EQ(Orb(3)->OverridablePriorUserCardSkill(UserCardSkill::Find(8))->Id, 7);
  EXPECT_FALSE(Orb(3)->OverridablePriorUserCardSkill(UserCardSkill::Find(9)));
  EXPECT_FALSE(Orb(3)->IsAllInherited(Kind::Front));
  EXPECT_FALSE(Orb(5)->IsAllInherited(Kind::Front));

  // A feed's empty slot is never inherited; a base whose two front slots are both filled asks which to overwrite.
  LoadTable("skills", {{"id", "kind", "marker"}, {1, 1, 0}, {4, 1, 2}, {5, 1, 0}, {7, 6, 0}, {8, 1, 2}});
  LoadTable("user_card_skills", {{"id", "user_card_id", "skill_id", "level", "max_level", "inherited"},
                                 {3, 1, 4, 1, 5, false},
                                 {8, 5, 5, 1, 5, false},
                                 {11, 5, 8, 1, 5, false},
                                 {12, 4, 5, 1, 5, true},
                                 {13, 4, 1, 1, 5, true}});
  EXPECT_THAT(Ids(Orb(1)->InheritableSkillsByFeedUserCard(Orb(5))), ElementsAre(8));
  EXPECT_TRUE(Orb(4)->IsAllInherited(Kind::Front));
}

TEST_F(OwnedUnits, BoostPowerIsRoundedDownToOneDecimal) {
  LoadTable("boost_settings", {{"id", "same_mark_factor"}, {1, 1.5}});
  LoadTable("boosts", {{"id", "default_factor", "level_factor", "limitbreak_factor"}, {1, 5, 0.5, 1}});
  const auto shown = [](int id, bool sameMark) {
    return Format(UserBeast::BOOST_POWER_FORMAT, UserBeast::Find(id)->BoostPowerFloor(Boost::First(), sameMark));
  };
  EXPECT_EQ(shown(1, false), "5%UP");
  EXPECT_EQ(shown(2, false), "8.5%UP");
  EXPECT_EQ(shown(2, true), "12.7%UP");
}

// The boost's gauge is full at the top level; the best boost that a dragon lists takes no bonus for a mark.
TEST_F(OwnedUnits, ADragonsBoostGaugeAndItsBestBoost) {
  LoadTable("boost_settings", {{"id", "same_mark_factor", "max_boost_level"}, {1, 1.5, 4}});
  LoadTable("boosts", {{"id", "default_factor", "level_factor", "limitbreak_factor"}, {1, 5, 0.5, 1}, {2, 2, 0, 0}});
  LoadTable("beast_boosts", {{"id", "beast_id", "boost_id"}, {1, 2, 1}, {2, 2, 2}});
  LoadTable("user_beasts", {{"id", "user_id", "beast_id", "boost_level", "limitbreak_step", "boost_exp",
                             "prev_level_boost_exp", "next_level_boost_exp"},
                            {2, 1, 2, 4, 2, 0, 0, 0},
                            {3, 1, 2, 2, 0, 15, 10, 30}});
  EXPECT_FLOAT_EQ(UserBeast::Find(2)->BoostExpSliderValue(), 1);
  EXPECT_FLOAT_EQ(UserBeast::Find(3)->BoostExpSliderValue(), 0.25f);
  EXPECT_NEAR(UserBeast::Find(2)->BoostPowerMax(), 8.5f, 1e-4);
  EXPECT_NEAR(UserBeast::Find(3)->BoostPowerMax(), 5.5f, 1e-4);
}

// A dragon's skills are at their top when its dragon break or its sub break is; one with neither has nothing to raise.
TEST_F(OwnedUnits, ADragonsSkillsAreAtTheTopOfItsBreak) {
  LoadTable("hearts", {{"id", "max_level"}, {8, 5}});
  LoadTable("subbreaks", {{"id", "max_level"}, {1, 3}});
  LoadTable("user_beast_hearts", {{"id", "user_beast_id", "heart_id", "level"}, {1, 1, 8, 5}});
  LoadTable("user_beast_subbreaks", {{"id", "user_beast_id", "subbreak_id", "level"}, {1, 2, 1, 2}});
  EXPECT_TRUE(UserBeast::Find(1)->IsMaxAllSkillLevel());
  EXPECT_FALSE(UserBeast::Find(2)->IsMaxAllSkillLevel());
  EXPECT_TRUE(UserBeast::Find(3)->IsMaxAllSkillLevel());
  LoadTable("user_beast_subbreaks", {{"id", "user_beast_id", "subbreak_id", "level"}, {1, 2, 1, 3}});
  EXPECT_TRUE(UserBeast::Find(2)->IsMaxAllSkillLevel());
}

// An orb is at its last limit-break step only if its form breaks its limit at all; one that does not is neither.
TEST_F(OwnedUnits, AnOrbBreaksItsLimitUntilItsLastStep) {
  LoadTable("cards",
            {{"id", "evol_origin", "max_limitbreak_step", "limitbreak_pattern_id"}, {10, 10, 2, 1}, {20, 20, 2, 2}});
  LoadTable("card_limitbreak_patterns", {{"id", "limitbreak_pattern_id", "step"}, {1, 1, 1}});
  LoadTable("user_cards",
            {{"id", "user_id", "card_id", "limitbreak_step"}, {1, 1, 10, 1}, {2, 1, 10, 2}, {3, 1, 20, 0}});
  const auto state = [](int id) { return std::pair(Orb(id)->CanLimitbreak(), Orb(id)->IsMaxLimitbreak()); };
  EXPECT_EQ(state(1), std::pair(true, false));
  EXPECT_EQ(state(2), std::pair(false, true));
  EXPECT_EQ(state(3), std::pair(false, false));
}

TEST_F(OwnedUnits, OnlyBoostItemsLeaveTheDragonsListWhenTheyRunOut) {
  LoadTable("items", {{"id", "name"}, {1, "beastup"}, {2, "boostup"}, {3, "powerup"}, {4, "evolup"}});
  LoadTable("user_items",
            {{"id", "user_id", "item_id", "amount"}, {4, 1, 4, 1}, {1, 1, 1, 0}, {2, 1, 2, 0}, {3, 1, 3, 0}});
  EXPECT_THAT(Ids(UserBeast::First()->BeastupAllItems()), ElementsAre(1, 4));
  EXPECT_THAT(Orb(1)->powerupItems(), IsEmpty());
}

// Each item raises something the dragon has not yet at its top; an awakening item fits one rarity and must be held.
TEST_F(OwnedUnits, ADragonIsOfferedTheItemsThatCanStillRaiseIt) {
  LoadTable("items", {{"id", "name"},
                      {1, "beastup"},
                      {2, "skillup_beast"},
                      {3, "skillup_all"},
                      {4, "evolup"},
                      {5, "burst_beast_r3"},
                      {6, "burst_beast_r4"},
                      {7, "burst_beast_r3_b"}});
  LoadTable("user_items", {{"id", "user_id", "item_id", "amount"},
                           {1, 1, 1, 1},
                           {2, 1, 2, 1},
                           {3, 1, 3, 1},
                           {4, 1, 4, 1},
                           {5, 1, 5, 1},
                           {6, 1, 6, 1},
                           {7, 1, 7, 0}});
  LoadTable("hearts", {{"id", "max_level"}, {8, 5}});
  LoadTable("beasts", {{"id", "evol_origin", "max_evol_step", "pre_max_level"}, {1, 1, 3, 50}});
  LoadTable("user_beasts",
            {{"id", "user_id", "beast_id", "level", "evol_step", "rarity"}, {1, 1, 1, 10, 1, 3}, {2, 1, 1, 50, 3, 4}});
  LoadTable("user_beast_hearts", {{"id", "user_beast_id", "heart_id", "level"}, {1, 1, 8, 2}, {2, 2, 8, 5}});
  EXPECT_THAT(Ids(UserBeast::Find(1)->BeastupItems()), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(Ids(UserBeast::Find(2)->BeastupItems()), ElementsAre(6));
  LoadTable("user_beast_hearts", {{"id", "user_beast_id", "heart_id", "level"}});
  EXPECT_THAT(Ids(UserBeast::Find(1)->BeastupItems()), ElementsAre(1, 4, 5));
}

// An item for one kind of skill looks at the skills of that kind only: here the front skill is at its level's top
// with its cap still open, the back skill is below its top with its cap shut, and there is no reactive skill.
TEST_F(OwnedUnits, ASkillItemServesOnlyTheKindItIsFor) {
  LoadTable("cards", {{"id", "evol_origin", "evol_step", "max_evol_step"}, {40, 40, 1, 1}});
  LoadTable("skills", {{"id", "kind"}, {11, 1}, {12, 4}});
  LoadTable("user_cards", {{"id", "user_id", "card_id"}, {7, 1, 40}});
  LoadTable("user_card_skills", {{"id", "user_card_id", "skill_id", "level", "max_level", "remain_skillup_count"},
                                 {20, 7, 11, 5, 5, 2},
                                 {21, 7, 12, 3, 5, 0}});
  const std::optional<std::string> none;
  const struct {
    const char* item;
    std::optional<std::string> caution;
    bool raises;
  } cases[] = {
      {"skillup_front", KsStrings::CARD_SKILL_MAX, false},
      {"skillup_back", none, true},
      {"skillup_reactive", KsStrings::CARD_NO_POWERUP_SKILL, false},
      {"skillup_all", none, true},
      {"max_skillup_front", none, false},
      {"max_skillup_back", KsStrings::CARD_LIMIT_SKILL_LV_MAX, false},
      {"max_skillup_reactive", KsStrings::CARD_NO_POWERUP_LIMIT_SKILL, false},
      {"max_skillup_all", none, false},
  };
  for (const auto& [name, caution, raises] : cases) {
    const Rec<Item> item = Item::Make([&](Item& made) { made.Name = name; });
    EXPECT_EQ(ItemCaution(*Orb(7), *item), caution) << name;
    EXPECT_EQ(Orb(7)->CanSkillup(item), raises) << name;
  }
  // The skill-up list holds the items held that can raise a skill.
  LoadTable("items",
            {{"id", "name"}, {1, "skillup_front"}, {2, "skillup_back"}, {3, "powerup_small"}, {4, "skillup_all"}});
  LoadTable("user_items",
            {{"id", "user_id", "item_id", "amount"}, {1, 1, 1, 1}, {2, 1, 2, 1}, {3, 1, 3, 1}, {4, 1, 4, 0}});
  EXPECT_THAT(Ids(Orb(7)->skillupItems()), ElementsAre(2));

  // A dragon at its last form is refused only the evolution item; one awakening left takes the item of its rarity,
  // and a boost below the top level takes the boost item.
  LoadTable("beasts", {{"id", "evol_origin", "max_evol_step", "pre_max_level", "rarity"}, {3, 3, 2, 50, 4}});
  LoadTable("user_beasts", {{"id", "user_id", "beast_id", "level", "evol_step", "burst_potential", "boost_level"},
                            {4, 1, 3, 1, 2, 1, 4}});
  LoadTable("boosts", {{"id"}, {1}});
  LoadTable("beast_boosts", {{"id", "beast_id", "boost_id"}, {1, 3, 1}});
  LoadTable("boost_settings", {{"id", "max_boost_level"}, {1, 5}});
  const auto dragonCaution = [](const char* name) {
    return ItemCaution(*UserBeast::Find(4), *Item::Make([&](Item& made) { made.Name = name; }));
  };
  EXPECT_EQ(dragonCaution("evolup"), KsStrings::CARD_EVOL_MAX);
  EXPECT_EQ(dragonCaution("beastup"), none);
  EXPECT_EQ(dragonCaution("burst_beast_r4"), none);
  EXPECT_EQ(dragonCaution("boostup"), none);
  LoadTable("boost_settings", {{"id", "max_boost_level"}, {1, 4}});
  EXPECT_EQ(dragonCaution("boostup"), KsStrings::CARD_BOOST_LEVEL_MAX);
}

TEST_F(OwnedUnits, TheLeadersRateIsTruncatedAndSparesTheBoost) {
  EXPECT_EQ(Deck()->LeaderCard()->AssaultAtk(), 1350);
  EXPECT_EQ(Deck()->LeaderBeast()->AssaultAtk(), 1198);
  EXPECT_EQ(Deck()->AtkDfnSum(), 1350 + 450 + 1198);
  EXPECT_EQ(Deck()->RemainCardCost(), -2);
  EXPECT_THAT(Ids(User::Me()->IdealDeckCards()), ElementsAre(3, 5));
  EXPECT_EQ(User::Me()->IdealDeckMaxPower(), 2398 + 300);
}

TEST_F(OwnedUnits, ADeckTakesOneUnitOfEachLine) {
  EXPECT_THAT(Ids(Deck()->RemainUserCards()), ElementsAre(6));
  EXPECT_THAT(Ids(Deck()->RemainUserCardsToReplace(Deck()->LeaderCard())), ElementsAre(6, 5, 2, 3, 4));
  EXPECT_THAT(Ids(Deck()->RemainUserCardsToReplace(UserDeckCard::Find(2))), ElementsAre(6));
  EXPECT_THAT(Ids(Deck()->RemainUserBeastsToReplace(Deck()->LeaderBeast())), ElementsAre(2, 3));
  EXPECT_FALSE(Deck()->IsInDeck(UserBeast::Find(2)));
}

TEST_F(OwnedUnits, DeckSkillsCountOnceOnALine) {
  EXPECT_EQ(Deck()->SkillCostSum(LINE::Front), 3);
  EXPECT_EQ(Deck()->SkillCostSum(LINE::All), 6);
  EXPECT_EQ(Deck()->SkillCostSum(), 12);
  EXPECT_THAT(Ids(Deck()->SelectedSkillsByLine(LINE::Front).at(Skill::Find(1))), ElementsAre(1, 10));
  EXPECT_THAT(Ids(UserDeckSkill::First()->SkillHolders()), ElementsAre(10, 1));
  EXPECT_THAT(Ids(Deck()->SelectableSkills(LINE::Front).Keys()), ElementsAre(5));
  EXPECT_THAT(Ids(Deck()->SelectableSkills().Keys()), ElementsAre(7));
  EXPECT_THAT(Ids(Deck()->ActiveSkillsKind(Skill::KIND::Assault)), ElementsAre(4, 1, 2));
}

// A box of ten times as many orbs takes about ten times as long to sort into the growth tabs, or to find the feeds
// that an answer chose, not a hundred: one of 4,000, each of a line of its own, half of them fully evolved, took
// seconds.
TEST_F(OwnedUnits, TheGrowthTabsOfAFullBoxTakeTimeInProportionToIt) {
  const auto secondsFor = [](int count) {
    std::vector<Data> cards = {
        7, "id", "evol_origin", "evol_step", "max_evol_step", "max_limitbreak_step", "cost", "limitbreak_pattern_id"};
    std::vector<Data> orbs = {5, "id", "user_id", "card_id", "evol_step", "limitbreak_step"};
    for (int row = 1; row <= count; ++row) {
      cards.insert(cards.end(), {row, row, 1 + row % 2, 2, 2, 1, 1});
      orbs.insert(orbs.end(), {row, 1, row, 1 + row % 2, 0});
    }
    Card::Reload(Data::Array(cards).To2DArray());
    LoadTable("card_limitbreak_patterns", {{"id", "limitbreak_pattern_id", "step"}, {1, 1, 1}});
    UserCard::Reload(Data::Array(orbs).To2DArray());
    const auto start = ThreadWorkTime();
    EXPECT_THAT(UserCard::StrongestInEvolUserCards(), IsEmpty());
    EXPECT_THAT(UserCard::LimitbreakableUserCards(), IsEmpty());
    // The feeds that an answer chose, among ids of orbs that are gone.
    std::vector<std::int64_t> chosen;
    for (int id = 1; id <= 10 * count; ++id) chosen.push_back(count + id);
    chosen.push_back(count);
    EXPECT_THAT(Ids(UserCard::FindByIds(chosen)), ElementsAre(count));
    return std::chrono::duration<double>(ThreadWorkTime() - start).count();
  };
  const double few = secondsFor(400);
  EXPECT_LT(secondsFor(4000), 20 * few + 0.05) << "400 took " << few << " s";
}

TEST_F(OwnedUnits, AnotherPlayersDeckReadsWhatItsAnswerNests) {
  const auto deck = JsonData(R"({"id": 1,
      "user_deck_cards": [{"id": 1, "user_card_id": 1, "user_deck_card_beasts": [],
          "user_card": {"id": 1, "card_id": 20, "magic_atk": 7, "user_card_skills": [{"id": 70, "skill_id": 5}]}}],
      "user_deck_beasts": [{"id": 1, "user_beast": {"id": 1, "user_beast_heart": {"id": 80, "heart_id": 3}}}],
      "user_deck_skills": [{"id": 1, "user_deck_id": 1, "skill_id": 5}],
      "user_deck_hearts": [{"id": 1, "user_deck_id": 1, "heart_id": 3}]})")
                        .As<UserDeck>();
  EXPECT_EQ(deck->AtkDfnSum(), 7);
  EXPECT_THAT(deck->BoostUserBeasts(), IsEmpty());
  EXPECT_EQ(deck->UserDeckSkills().at(0)->MaxUserCardSkill()->Id, 70);
  EXPECT_EQ(deck->UserDeckHearts().at(0)->MaxUserBeastHeart()->Id, 80);
}

TEST_F(OwnedUnits, MissingRowsGiveNothing) {
  LoadTable("cards", {{"id"}});
  LoadTable("user_beasts", {{"id"}});
  EXPECT_EQ(Deck()->CardCostSum(), 0);
  EXPECT_EQ(Deck()->LeaderBeast()->AtkDfnSum(), 0);
  EXPECT_FALSE(Orb(1)->CanLimitbreak());
  EXPECT_THAT(UserCard::StrongestInEvolUserCards(), IsEmpty());
  EXPECT_EQ(User::Me()->UserBeastsMaxCost(), 0);
  EXPECT_EQ(User::Me()->IdealDeckMaxPower(), 1200);
}

}  // namespace
}  // namespace olvane
