/*
 * Checks how a player's orbs and dragons are sorted into decks, boosts, cost ranges and the
 * strongest possible deck. The fixture loads one small collection with two decks, and a test
 * changes a single table when it needs another case. Me() is asked anew after such a change. The
 * decks' lists come from chains of tables, deck to deck member to owned unit to master row, so a
 * change to one table can alter several lists.
 */
#include <gmock/gmock.h>

#include <limits>

#include "model/decks/user_deck.h"
#include "model/user/user.h"
#include "tests/support/shorthands.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Orbs 1 and 2 are of one line, 3 and 4 are as strong as each other, and orb 5 is another player's. Dragon 1 is a
// main dragon, 2 a main dragon that only boosts, 3 a sub dragon. Deck 1 is in use; deck 2 shares orb 3 with it.
class UserUnits : public testing::Test {
 protected:
  UserUnits() {
    LoadTable("global_settings", {{"id", "leader_increase_rate"}, {1, 1.25}});
    LoadTable("dragon_battle_settings", {{"id", "friend_bonus_0_damage_factor", "friend_bonus_1_damage_factor",
                                          "friend_bonus_2_damage_factor", "friend_bonus_3_damage_factor"},
                                         {1, 1.0, 1.1, 1.2, 1.5}});
    LoadUser(3);
    LoadTable(
        "cards",
        {{"id", "evol_origin", "rarity", "cost"}, {10, 10, 4, 5}, {11, 10, 5, 6}, {20, 20, 2, 3}, {30, 30, 2, 9}});
    LoadTable("user_cards", {{"id", "user_id", "card_id", "assault_atk"},
                             {1, 1, 10, 900},
                             {2, 1, 11, 800},
                             {3, 1, 20, 300},
                             {4, 1, 30, 300},
                             {5, 2, 20, 5000}});
    LoadTable("beasts", {{"id", "evol_origin", "cost"}, {1, 1, 4}, {2, 2, 2}, {3, 3, 7}});
    LoadTable("beast_boosts", {{"id", "beast_id", "boost_id"}, {1, 2, 1}});
    LoadTable("user_beasts",
              {{"id", "user_id", "beast_id", "assault_atk"}, {1, 1, 1, 500}, {2, 1, 2, 100}, {3, 1, 3, 50}});
    LoadTable("user_beast_hearts", {{"id", "user_beast_id", "heart_id"}, {1, 1, 1}, {2, 2, 1}});
    LoadTable("user_beast_subbreaks", {{"id", "user_beast_id", "subbreak_id"}, {1, 3, 1}});
    LoadDecks(true);
    // Orb 3 is in both decks, as a member of the first and the leader of the second.
    LoadTable("user_deck_cards", {{"id", "user_deck_id", "user_card_id", "leader"},
                                  {1, 1, 1, true},
                                  {2, 1, 3, false},
                                  {3, 2, 3, true},
                                  {4, 2, 2, false}});
    LoadTable("user_deck_beasts",
              {{"id", "user_deck_id", "user_beast_id", "kind", "leader"}, {1, 1, 1, 1, true}, {2, 1, 3, 2, false}});
    // Dragon 2 boosts orb 2, which is in deck 2 alone, so the deck in use has no boost.
    LoadTable("user_deck_card_beasts", {{"id", "user_deck_card_id", "user_beast_id"}, {1, 4, 2}});
  }

  // The orb count is the number of orbs a deck may hold, which limits the ideal deck.
  static void LoadUser(int orbCount) {
    LoadTable("users", {{"id", "is_rookie", "max_deck_card_count", "max_deck_beast_count", "max_deck_sub_beast_count"},
                        {1, true, orbCount, 2, 1}});
  }
  static void LoadDecks(bool firstIsUsed) {
    LoadTable("user_decks", {{"id", "user_id", "no", "used"}, {1, 1, 0, firstIsUsed}, {2, 1, 1, false}});
  }
  static Rec<User> Me() { return User::Me(); }
};

TEST_F(UserUnits, DeckMembersCountOnceAndBoostsStandApart) {
  // Orb 3 appears once, where the first deck lists it.
  EXPECT_THAT(Ids(Me()->UserCardsInDeck()), ElementsAre(1, 3, 2));
  EXPECT_THAT(Ids(Me()->UserCardsInMainDeck()), ElementsAre(1, 3));
  EXPECT_THAT(Ids(Me()->UserCardsNotInDeck()), ElementsAre(4));
  EXPECT_THAT(Ids(Me()->UserBeastsInDeck()), ElementsAre(1, 3));
  EXPECT_THAT(Ids(Me()->UserBeastsInDeckBoost()), ElementsAre(2));
  EXPECT_THAT(Me()->UserBeastsInMainDeckBoost(), IsEmpty());
  // Dragon 2 is a member of no deck, but boosting an orb is enough to be taken out of this list.
  EXPECT_THAT(Me()->UserBeastsNotInDeck(), IsEmpty());
  EXPECT_THAT(Ids(Me()->UserUnitsNotInDeck()), ElementsAre(4));
  // Orbs come before dragons, so the ids start again at 1.
  EXPECT_THAT(Ids(Me()->UserUnits()), ElementsAre(1, 2, 3, 4, 1, 2, 3));
  EXPECT_THAT(Ids(Me()->UserMainBeasts()), ElementsAre(1, 2));
  EXPECT_THAT(Ids(Me()->UserSubBeasts()), ElementsAre(3));
  EXPECT_THAT(Ids(Me()->UserBeastBoosts()), ElementsAre(2));
  EXPECT_EQ(IdOf(Me()->UsedDeck()), 1);

  // With no deck in use the lists of the main deck are empty rather than failing, while those over
  // all decks stay as they were.
  LoadDecks(false);
  EXPECT_FALSE(Me()->UsedDeck());
  EXPECT_THAT(Me()->UserCardsInMainDeck(), IsEmpty());
  EXPECT_THAT(Me()->UserBeastsInMainDeck(), IsEmpty());
  EXPECT_THAT(Ids(Me()->UserCardsInDeck()), ElementsAre(1, 3, 2));
}

TEST_F(UserUnits, CostRangesForThePickers) {
  EXPECT_EQ(Me()->UserCardsMinCost(), 3);
  EXPECT_EQ(Me()->UserCardsMaxCost(), 9);
  // The range of dragons covers main and sub dragons together, which is why 7, the cost of the sub
  // dragon, is its upper end.
  EXPECT_EQ(Me()->UserBeastsMinCost(), 2);
  EXPECT_EQ(Me()->UserBeastsMaxCost(), 7);
  EXPECT_EQ(Me()->UserSubBeastsMinCost(), 7);
  EXPECT_EQ(Me()->UserSubBeastsMaxCost(), 7);
}

// The strongest of each line, the newer of equals; the two leaders count once more at the leader's rate.
TEST_F(UserUnits, TheIdealDeckAndItsPower) {
  // Orb 2 gives way to orb 1 of the same line, 800 against 900. Orbs 3 and 4 tie at 300, and the
  // higher id goes first.
  EXPECT_THAT(Ids(Me()->IdealDeckCards()), ElementsAre(1, 4, 3));
  EXPECT_THAT(Ids(Me()->IdealDeckMainBeasts()), ElementsAre(1, 2));
  EXPECT_THAT(Ids(Me()->IdealDeckSubBeasts()), ElementsAre(3));
  // The leaders are orb 1 and dragon 1: (900 + 500) × 1.25 = 1750 replaces their plain 1400 within
  // the sums of 1500 for the orbs, 600 for the main dragons and 50 for the sub dragon.
  EXPECT_EQ(Me()->IdealDeckMaxPower(), 1750 - 1400 + 1500 + 600 + 50);
  EXPECT_THAT(Ids(Me()->DragonBattleMembers()), ElementsAre(1, 4, 3));
  EXPECT_EQ(Me()->DragonBattleEstimateDamage(), 3000.0f);

  LoadUser(0);
  EXPECT_THAT(Me()->IdealDeckCards(), IsEmpty());
  // Without room for orbs the dragon leads alone: 500 × 1.25 = 625.
  EXPECT_EQ(Me()->IdealDeckMaxPower(), 625 - 500 + 600 + 50);
}

// In double precision 20 × 1.15 stays below 23.
TEST_F(UserUnits, TheLeadersRateIsASinglePrecisionProduct) {
  LoadTable("global_settings", {{"id", "leader_increase_rate"}, {1, 1.15}});
  LoadTable("user_cards", {{"id", "user_id", "card_id", "assault_atk"}, {1, 1, 10, 15}});
  LoadTable("user_beasts", {{"id", "user_id", "beast_id", "assault_atk"}, {1, 1, 1, 5}});
  // The two leaders are all there is, 15 + 5. As a float the product rounds to 23; one just below
  // it would lose a whole point when cut to an integer.
  EXPECT_EQ(Me()->IdealDeckMaxPower(), 23);
}

TEST_F(UserUnits, ARateThatIsNoNumberCountsTheLeadersAsNothing) {
  LoadTable("global_settings", {{"id", "leader_increase_rate"}, {1, std::numeric_limits<double>::quiet_NaN()}});
  // Converting a NaN to an integer is undefined in C++, so it has to be caught before the
  // conversion. The leaders' plain 1400 is still taken off, which leaves 750.
  EXPECT_EQ(Me()->IdealDeckMaxPower(), 0 - 1400 + 1500 + 600 + 50);
  EXPECT_EQ(Me()->UsedDeck()->LeaderCard()->AssaultAtk(), 0);
  EXPECT_EQ(Me()->UsedDeck()->LeaderBeast()->AssaultAtk(), 0);
}

TEST_F(UserUnits, FriendBonusesAndTutorialPicks) {
  // Any number of members other than 0, 1 or 2 takes the last factor, negative ones included.
  const std::pair<int, float> bonuses[] = {{0, 1.0f}, {1, 1.1f}, {2, 1.2f}, {3, 1.5f}, {7, 1.5f}, {-1, 1.5f}};
  for (const auto& [members, factor] : bonuses) EXPECT_EQ(User::DragonBattleDamageRate(members), factor) << members;
  // Orb 1 is of rarity 4; orb 2 is of rarity 5 and is not picked.
  EXPECT_EQ(IdOf(User::TutorialUrOrb()), 1);
  EXPECT_FALSE(User::TutorialSKill());

  LoadTable("skills", {{"id", "marker"}, {1, 1}, {2, 0}});
  // The first skill has a marker and the third names no row, so the second is found.
  LoadTable("user_deck_skills", {{"id", "user_deck_id", "skill_id", "line"}, {1, 1, 1, 1}, {2, 1, 2, 1}, {3, 1, 9, 1}});
  EXPECT_EQ(IdOf(User::TutorialSKill()), 2);
}

}  // namespace
}  // namespace olvane
