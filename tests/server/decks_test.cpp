/*
 * Sends deck and growth requests to a local server and checks what comes back from two sides: the
 * client's model, read through the signed-in user, and the server's own tables. Tests prepare a
 * situation by writing rows straight into those tables, then send requests whose acceptance or
 * refusal is the result. In the two battle tests the refused requests are followed by a change to
 * one field that lifts the lock, which shows that the lock was the cause.
 */
#include "framework/ks_strings.h"
#include "model/account/my_api.h"
#include "model/decks/deck_hearts_api.h"
#include "model/decks/deck_skills_api.h"
#include "model/decks/decks_api.h"
#include "model/decks/user_deck.h"
#include "model/owned/beasts_api.h"
#include "model/owned/cards_api.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "tests/support/road_test.h"

namespace olvane {
namespace {

using LINE = UserDeckSkill::LINE;

class ServerDecks : public RoadTest {
 protected:
  void SetUp() override { SignIn(); }
  // Turns a refusal into false instead of a test failure, so a test can expect either outcome.
  bool Accepts(const Request& request) { return !ApiCommon::HasError(Await(request)); }
  // Looked up afresh on each call, so after Use(4) the same expression means deck 4.
  static Rec<UserDeck> Deck() { return User::Me()->UsedDeck(); }
};

TEST_F(ServerDecks, EveryDeckHasItsLeadersAndKeepsToTheLimits) {
  server.Me()["max_deck_cost"] = 70;
  ASSERT_TRUE(Accepts(DecksApi::Init()));
  ASSERT_TRUE(Accepts(DecksApi::Use(4)));
  EXPECT_EQ(Deck()->UserDeckCards().size(), 1);
  EXPECT_TRUE(Deck()->LeaderCard() && Deck()->LeaderBeast());

  ASSERT_TRUE(Accepts(DecksApi::AutoEdit(4)));
  EXPECT_GT(Deck()->UserDeckCards().size(), 1);
  // Zero passes: a deck may spend its ceiling exactly but not go over it.
  EXPECT_GE(Deck()->RemainCardCost(), 0);
  EXPECT_TRUE(Deck()->LeaderCard() && Deck()->LeaderBeast());
  EXPECT_GT(Deck()->SkillCostSum(LINE::Front), 0);
  EXPECT_FALSE(Deck()->SelectedUserBeastSubbreaks().empty());
  // The total kept on the user must agree with the one the deck works out.
  EXPECT_EQ(User::Me()->AtkDfnSum, Deck()->AtkDfnSum());
}

TEST_F(ServerDecks, BoostsSkillsAndBreaksFollowTheMembers) {
  // Copied before the boost, as the user's figure changes with the request.
  const int power = User::Me()->AtkDfnSum;
  ASSERT_TRUE(Accepts(DecksApi::AddBoostCard(2, {6, 9})));
  EXPECT_GT(User::Me()->AtkDfnSum, power);
  EXPECT_EQ(User::Me()->AtkDfnSum, Deck()->AtkDfnSum());

  ASSERT_TRUE(Accepts(DecksApi::RemoveCard(2)));
  EXPECT_EQ(Deck()->BoostUserBeasts().size(), 1);
  EXPECT_EQ(server["user_deck_skills"].Count({{"user_deck_id", 1}, {"skill_id", 103}}), 0);

  // The heart is checked only after the beast is removed too, so heart 6 must be at index 0 after
  // both requests.
  ASSERT_TRUE(Accepts(DeckHeartsApi::Replace(0, 6, 2)));
  ASSERT_TRUE(Accepts(DecksApi::RemoveBeast(2)));
  EXPECT_EQ(Deck()->UserDeckHearts().at(0)->HeartId, 6);
}

TEST_F(ServerDecks, RefusesWhatTheRulesForbid) {
  EXPECT_FALSE(Accepts(DecksApi::RemoveCard(1))) << "the leader";
  EXPECT_FALSE(Accepts(DecksApi::MultiAddCard(0, {13}))) << "the leader's line";
  EXPECT_FALSE(Accepts(DecksApi::MultiAddCard(0, {39}))) << "another player's";
  EXPECT_FALSE(Accepts(DecksApi::MultiAddBeast(0, {9}, true))) << "no sub break";
  EXPECT_FALSE(Accepts(DeckSkillsApi::MultiAdd(0, {106}, LINE::Back))) << "a front skill";
  // Differs from the request above only in its line, so that refusal is due to the line and not to
  // skill 106.
  EXPECT_TRUE(Accepts(DeckSkillsApi::MultiAdd(0, {106}, LINE::Front)));
}

// While the player's guild fights (its loss time too), no deck is changed, not even the one in use, nor the cost
// ceilings; the decks the player lacks are still made, as the deck choice asks on opening.
TEST_F(ServerDecks, NothingOfADeckChangesDuringABattle) {
  const auto now = server.World().Now();
  // The battle ended 60 ago, but a loss time of 120 carries the lock to 60 past now.
  server.Me().Set({{"battle_start_at", now - 660}, {"battle_end_at", now - 60}, {"battle_loss_time", 120}});
  // Not zero, so that a reset let through would show as well as a rise.
  server.Me()["up_cost"] = 3;
  ASSERT_TRUE(Accepts(DecksApi::Init()));
  // Counted after Init, which may add decks, so a later difference can only come from the changes
  // below.
  const auto decks = server["user_decks"].Count({{"user_id", 1}});
  const auto before = std::tuple(server["user_deck_cards"].Count({}), server["user_deck_skills"].Count({}));
  const std::vector<std::pair<const char*, Request>> changes{
      {"use", DecksApi::Use(1)},
      {"name", DecksApi::UpdateName(0, "炎")},
      {"auto", DecksApi::AutoEdit(1)},
      {"clear", DecksApi::Clear(0)},
      {"copy", DecksApi::Copy(0, 1)},
      {"remove an orb", DecksApi::RemoveCard(2)},
      {"a boost", DecksApi::AddBoostCard(2, {6, 9})},
      {"a skill", DeckSkillsApi::MultiAdd(0, {106}, LINE::Front)},
      {"a break", DeckHeartsApi::Replace(0, 6, 2)},
      {"cost up", MyApi::CostUp(1, 0, 0, 0)},
      {"cost reset", MyApi::CostReset()},
  };
  // Goes on after a failure, and the label tells which change was let through.
  for (const auto& [what, request] : changes) EXPECT_FALSE(Accepts(request)) << what;
  EXPECT_TRUE(server["user_decks"].AtBy({{"user_id", 1}, {"no", 0}})["used"].Bool());
  EXPECT_EQ(std::tuple(server["user_deck_cards"].Count({}), server["user_deck_skills"].Count({})), before);
  EXPECT_EQ(server.Me()["up_cost"].Int(), 3);
  EXPECT_EQ(server["user_decks"].Count({{"user_id", 1}}), decks);

  // Without loss time the end lies 60 in the past, so the switch refused above now goes through.
  server.Me()["battle_loss_time"] = 0;
  EXPECT_TRUE(Accepts(DecksApi::Use(1)));
  EXPECT_TRUE(server["user_decks"].AtBy({{"user_id", 1}, {"no", 1}})["used"].Bool());
}

// Nor does a member of the deck in use break its limit or take or give a skill while the guild fights, as the growth
// tabs say; a unit outside it still may, and after the battle so may they.
TEST_F(ServerDecks, NoMemberOfTheDeckInUseGrowsDuringABattle) {
  const auto now = server.World().Now();
  server.Me().Set({{"battle_start_at", now - 660}, {"battle_end_at", now - 60}, {"battle_loss_time", 120}});
  const auto deck = server["user_decks"].AtBy({{"user_id", 1}, {"used", true}}).Id();
  const std::int64_t orb = server["user_deck_cards"].AtBy({{"user_deck_id", deck}})["user_card_id"].Int();
  const std::int64_t dragon = server["user_deck_beasts"].AtBy({{"user_deck_id", deck}})["user_beast_id"].Int();
  // Ends as the last of the player's cards that is in no deck, or stays 0 if there is none.
  std::int64_t spare = 0;
  for (const server::Row& card : server["user_cards"].Where({{"user_id", 1}})) {
    if (server["user_deck_cards"].Count({{"user_card_id", card.Id()}}) == 0) spare = card.Id();
  }
  ASSERT_NE(spare, 0);
  // Gives the first error's text, or an empty string if accepted, so a refusal by the battle can
  // be told from one for another reason.
  const auto refusal = [&](const Request& request) {
    const std::vector<std::string> errors = ApiCommon::Errors(Await(request));
    return errors.empty() ? std::string() : errors.front();
  };
  // Held as functions because each request is made twice, during the battle and after it. The
  // dragon is offered as its own material, yet the battle's text must still come first.
  const std::vector<std::tuple<const char*, std::function<Request()>, std::string>> growths{
      {"an orb's limit", [&] { return CardsApi::Limitbreak(orb, {spare}); },
       KsStrings::CARD_LIMITBREAKT_LOCKED_BY_BATTLE_TIME},
      {"a dragon's limit", [&] { return BeastsApi::Limitbreak(dragon, {dragon}); },
       KsStrings::CARD_LIMITBREAKT_LOCKED_BY_BATTLE_TIME},
      {"an inheritance", [&] { return CardsApi::Inherit(orb, 0, spare, 0); },
       KsStrings::CARD_BATTLE_DECK_ORB_CANT_INHERIT},
      {"its base again", [&] { return CardsApi::ReInherit(orb, 0, spare, 0); },
       KsStrings::CARD_BATTLE_DECK_ORB_CANT_RE_INHERIT_BASE},
      {"its feed again", [&] { return CardsApi::ReInherit(spare, 0, orb, 0); },
       KsStrings::CARD_BATTLE_DECK_ORB_CANT_RE_INHERIT_FEED},
  };
  for (const auto& [what, growth, text] : growths) EXPECT_EQ(refusal(growth()), text) << what;
  // Here the deck's orb is only the material and the spare is what grows; the request may fail
  // otherwise, but not with the battle's text.
  EXPECT_NE(refusal(CardsApi::Limitbreak(spare, {orb})), KsStrings::CARD_LIMITBREAKT_LOCKED_BY_BATTLE_TIME);

  server.Me()["battle_loss_time"] = 0;
  // Asks only that the battle's text is gone, not that each growth succeeds.
  for (const auto& [what, growth, text] : growths) EXPECT_NE(refusal(growth()), text) << what;
}

}  // namespace
}  // namespace olvane
