#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "server/rewards.h"
#include "tests/server/plain_client.h"

namespace olvane::server {
namespace {

class ScoutRoutesTest : public testing::Test {
 protected:
  Value Encounter() { return client.Post("scout/encounter"); }
  Value Scout(const Value& orb, int kind) {
    return client.Post("scout/scout",
                       {{"user_scout_card_id", std::to_string(orb["id"].Int())}, {"kind", std::to_string(kind)}});
  }
  Row& MyScout() { return server["user_scouts"].At(1); }

  TestServer server{{.scenario = "scout"}};
  PlainClient client{server};
};

// An orb met shows its first form, or its last once it has grown; both are pictures of the event.
TEST_F(ScoutRoutesTest, EveryOrbThatCanBeMetHasItsPictures) {
  for (const Row& orb : server["scout_cards"].All()) {
    Id form = orb["card_id"].Int();
    std::vector<Id> shown{form};
    while (const Row* card = server["cards"].Find(form)) {
      if ((*card)["next_card_id"].IsNull()) break;
      form = (*card)["next_card_id"].Int();
    }
    shown.push_back(form);
    for (const Id card : shown) {
      const std::string picture =
          fmt::format("asset_bundle/images/scout_event/{:05}_01/chara_{:05}.png", orb["scout_event_id"].Int(), card);
      EXPECT_EQ(client.Get(picture).status, 200) << picture;
    }
  }
}

// The scene shows the orb's rarity and the lost scout's card the rarity of its line's first form: they read one
// figure only where every orb that can be met is a first form (セラ was met as her last, SR beside R).
TEST_F(ScoutRoutesTest, EveryOrbThatCanBeMetIsTheFirstFormOfItsLine) {
  for (const Row& orb : server["scout_cards"].All()) {
    EXPECT_EQ(server["cards"].At(orb["card_id"])["evol_origin"], orb["card_id"]) << orb["label"].Text();
  }
}

TEST_F(ScoutRoutesTest, AnOrbMetStaysUntilItIsWonLostOrEscapes) {
  const Value first = Encounter()["result"]["user_scout_card"];
  ASSERT_FALSE(first.IsNull());
  EXPECT_EQ(first["hp"], first["max_hp"]);
  EXPECT_EQ(Encounter()["result"]["user_scout_card"]["id"], first["id"]) << "the orb waits for the player";
  EXPECT_FALSE(MyScout()["last_appeared_at"].IsNull());

  server.SetNow(TestServer::START + 11 * 60);
  const Value escaped = Scout(first, 1);
  EXPECT_EQ(escaped["_errors"].Items().size(), 1U);
  EXPECT_TRUE(escaped["gohome"].Bool()) << "an orb that has gone ends the scene";
  EXPECT_NE(Encounter()["result"]["user_scout_card"]["id"], first["id"]);
}

TEST_F(ScoutRoutesTest, AScoutSpendsSpAndEndsInOneOfItsOutcomes) {
  Value orb = Encounter()["result"]["user_scout_card"];
  int scouts = 0;
  Value result;
  do {
    result = Scout(orb, 1)["result"];
    ASSERT_FALSE(result.IsNull());
    EXPECT_EQ(result["scout_word_ids"].Items().size(), 3U);
    orb = result["user_scout_card"];
    ++scouts;
  } while (result["continuous"].Bool() && scouts < 8);
  EXPECT_EQ(MyScout()["sp"].Int(), 8 - scouts);
  EXPECT_GT(MyScout()["point"].Int(), 0);
  const bool won = orb["hp"].Int() == 0 || result["strike"].Bool();
  EXPECT_EQ(won, !result["presents"].Items().empty());

  MyScout()["sp"] = 0;
  MyScout()["sp_updated_at"] = server.World().Now();
  EXPECT_EQ(Scout(Encounter()["result"]["user_scout_card"], 1)["_errors"].Items().size(), 1U) << "no SP, no scout";
}

// The two words a scout offers on its buttons differ, for a full-force scout too, whose kind has only two.
TEST_F(ScoutRoutesTest, TheTwoWordsOfferedDiffer) {
  for (const int kind : {1, 2}) {
    for (int round = 0; round < 8; ++round) {
      MyScout()["sp"] = 10;
      MyScout()["sp_updated_at"] = server.World().Now();
      const Value result = Scout(Encounter()["result"]["user_scout_card"], kind)["result"];
      ASSERT_FALSE(result.IsNull()) << "kind " << kind;
      const auto& words = result["scout_word_ids"].Items();
      ASSERT_GE(words.size(), 2U);
      EXPECT_NE(words[0].Int(), words[1].Int()) << "kind " << kind << ", round " << round;
    }
  }
}

// The event's help tells what the forecast scout power means, and each scout keeps to it: a fifth either way of the
// forecast, twice that on a critical, and a full-force scout the forecast as many times as the SP it spent. A player
// who saw 280 forecast and 235 taken had nothing to go by.
TEST_F(ScoutRoutesTest, EachScoutTakesWhatTheHelpSaysOfTheForecast) {
  const std::string help = client.Get(fmt::format("web/scout/index?&@={}", client.key)).body;
  EXPECT_THAT(help, testing::HasSubstr("目安の8割から1.2倍ほど"));
  EXPECT_THAT(help, testing::HasSubstr("クリティカルなら2倍"));
  EXPECT_THAT(help, testing::HasSubstr("使ったSPの数だけ"));
  EXPECT_THAT(help, testing::HasSubstr("減る量は変わりません"));
  for (const int kind : {1, 2}) {
    for (int round = 0; round < 12; ++round) {
      MyScout()["sp"] = 6;
      MyScout()["sp_updated_at"] = server.World().Now();
      MyScout()["_next_outcome"] = "continued";
      const Value met = Encounter()["result"];
      server["user_scout_cards"].At(met["user_scout_card"]["id"]).Set({{"hp", 10'000'000}, {"max_hp", 10'000'000}});
      const std::int64_t forecast = Encounter()["result"]["expected_damage"].Int();
      const Value result = Scout(met["user_scout_card"], kind)["result"];
      ASSERT_FALSE(result.IsNull());
      const std::int64_t times = (kind == 2 ? 6 : 1) * (result["critical"].Bool() ? 2 : 1);
      EXPECT_GE(result["damage"].Int(), forecast * times * 8 / 10 - 2) << "kind " << kind << ", round " << round;
      EXPECT_LE(result["damage"].Int(), forecast * times * 12 / 10) << "kind " << kind << ", round " << round;
    }
  }
}

// The talk writes the blow's damage and moves the gauge from the orb's HP before it to its HP after: the two must
// agree, for a great success too, which wins the orb with its gauge where the blow left it (a hit read 120 while the
// gauge fell by the 130 left).
TEST_F(ScoutRoutesTest, ABlowTakesOffTheGaugeWhatItsDamageReads) {
  for (const char* outcome : {"won", "continued", "failed", ""}) {
    for (const std::int64_t hp : {10'000'000, 130, 12}) {
      MyScout()["sp"] = 6;
      MyScout()["sp_updated_at"] = server.World().Now();
      MyScout()["_next_outcome"] = *outcome ? Value(outcome) : Value();
      const Value met = Encounter()["result"]["user_scout_card"];
      server["user_scout_cards"].At(met["id"]).Set({{"hp", hp}, {"max_hp", hp}});
      const Value result = Scout(met, 1)["result"];
      ASSERT_FALSE(result.IsNull()) << outcome << ", HP " << hp;
      const std::int64_t after = result["user_scout_card"]["hp"].Int();
      EXPECT_EQ(result["before_hp"].Int(), hp) << outcome << ", HP " << hp;
      EXPECT_EQ(result["damage"].Int(), hp - after) << outcome << ", HP " << hp;
      if (std::string_view(outcome) == "won" && hp == 10'000'000) {
        EXPECT_TRUE(result["strike"].Bool());
        EXPECT_GT(after, 0) << "a great success leaves the gauge where the blow left it";
        EXPECT_FALSE(result["presents"].Items().empty()) << "and wins the orb";
      }
      client.Post("scout/give_up");
    }
  }
}

// The talk shows the orb's line again after the outcome's banner, so the line must follow the outcome.
TEST_F(ScoutRoutesTest, TheOrbsLineAfterAScoutFollowsItsOutcome) {
  const std::string opening = Encounter()["result"]["user_scout_card"]["text"].Text();
  for (const auto& [outcome, said] :
       {std::pair("continued", "もうひと押し"), std::pair("failed", "また今度ね"), std::pair("won", "よろしくね")}) {
    MyScout()["_next_outcome"] = outcome;
    const Value orb = Scout(Encounter()["result"]["user_scout_card"], 1)["result"]["user_scout_card"];
    EXPECT_THAT(orb["text"].Text(), testing::HasSubstr(said)) << outcome;
    EXPECT_NE(orb["text"].Text(), opening) << outcome;
  }
}

// The scene opens on the line of the orb met, before the player has said a word to it: it never answers a word, as
// the lines after a scout do, nor turns down one that was never said.
TEST_F(ScoutRoutesTest, AnOrbMetOpensOnALineThatAnswersNoWord) {
  std::set<std::string> answers;
  for (const char* outcome : {"continued", "failed", "won"}) {
    MyScout()["_next_outcome"] = outcome;
    answers.insert(Scout(Encounter()["result"]["user_scout_card"], 1)["result"]["user_scout_card"]["text"].Text());
    client.Post("scout/give_up");
  }
  std::set<std::string> openings;
  for (int met = 0; met < 40; ++met) {
    openings.insert(Encounter()["result"]["user_scout_card"]["text"].Text());
    client.Post("scout/give_up");
  }
  EXPECT_GT(openings.size(), 1u) << "the orbs met greet the player in more than one way";
  for (const std::string& opening : openings) {
    EXPECT_FALSE(answers.contains(opening)) << opening;
    EXPECT_THAT(opening, testing::Not(testing::HasSubstr("そんなことば"))) << "a refusal of a word never said";
  }
}

TEST_F(ScoutRoutesTest, PowderRestoresSpUpToTheMost) {
  MyScout()["sp"] = 2;
  server["user_items"].FindOrInsert({{"user_id", 1}, {"item_id", 21}})["amount"] = 3;
  // The day's free powder already used.
  server["users"].At(1).Set({{"free_powder_used_count", 1}, {"free_powder_used_at", server.World().Now()}});
  client.Post("scout/recover_sp", {{"amount", "1"}});
  EXPECT_EQ(MyScout()["sp"].Int(), 7);
  client.Post("scout/recover_sp", {{"amount", "2"}});
  EXPECT_EQ(MyScout()["sp"].Int(), 10);
  EXPECT_EQ(server["user_items"].FindBy({{"user_id", 1}, {"item_id", 21}})->operator[]("amount").Int(), 0);
  EXPECT_EQ(client.Post("scout/recover_sp", {{"amount", "1"}})["_errors"].Items().size(), 1U);
  // No bag, or fewer than none, is no recovery: refused, and the SP stays.
  MyScout()["sp"] = 4;
  for (const char* amount : {"0", "-1"}) {
    EXPECT_EQ(client.Post("scout/recover_sp", {{"amount", amount}})["_errors"].Items().size(), 1U) << amount;
    EXPECT_EQ(MyScout()["sp"].Int(), 4) << amount;
  }
}

// The day's free powder pays first, as the recovery counts it with the powder held: with none held it pays alone.
TEST_F(ScoutRoutesTest, TheDaysFreePowderPaysForTheRecoveryFirst) {
  Row& me = server["users"].At(1);
  me.Set({{"free_powder_used_count", 0}, {"free_powder_used_at", nullptr}});
  Row& powder = server["user_items"].FindOrInsert({{"user_id", 1}, {"item_id", 21}});
  powder["amount"] = 1;
  MyScout()["sp"] = 0;
  client.Post("scout/recover_sp", {{"amount", "2"}});
  EXPECT_EQ(MyScout()["sp"].Int(), 10);
  EXPECT_EQ(powder["amount"].Int(), 0) << "one held and the free one";
  EXPECT_EQ(me["free_powder_used_count"].Int(), 1);
  MyScout()["sp"] = 0;
  EXPECT_EQ(client.Post("scout/recover_sp", {{"amount", "1"}})["_errors"].Items().size(), 1U)
      << "neither powder nor a free use left";
  EXPECT_EQ(MyScout()["sp"].Int(), 0);
}

// Of several free uses left today, a recovery takes as many as it recovers, and keeps the rest.
TEST_F(ScoutRoutesTest, ARecoveryTakesOnlyTheFreeUsesItNeeds) {
  Row& me = server["users"].At(1);
  me.Set({{"is_rookie", true}, {"free_powder_used_count", 0}, {"free_powder_used_at", nullptr}});
  server["global_settings"].First()["free_powder_usage_count"] = 3;
  Row& powder = server["user_items"].FindOrInsert({{"user_id", 1}, {"item_id", 21}});
  powder["amount"] = 4;
  MyScout()["sp"] = 0;
  client.Post("scout/recover_sp", {{"amount", "1"}});
  EXPECT_EQ(me["free_powder_used_count"].Int(), 1);
  EXPECT_EQ(powder["amount"].Int(), 4);
}

// The information on an orb is bought once: sent again, as after an answer that never came, it takes nothing more.
TEST_F(ScoutRoutesTest, TheInformationOnAnOrbIsPaidForOnce) {
  const Value orb = Encounter()["result"]["user_scout_card"];
  Row& gold = server["user_items"].FindOrInsert({{"user_id", 1}, {"item_id", item::kPenny}});
  gold["amount"] = 10000;
  const std::int64_t price = server["user_scout_cards"].Find(orb["id"].Int())->operator[]("stalk_penny").Int();
  ASSERT_GT(price, 0);
  for (int sent = 1; sent <= 2; ++sent) {
    EXPECT_TRUE(client.Post("scout/buy_info")["_errors"].IsNull()) << sent;
    EXPECT_EQ(gold["amount"].Int(), 10000 - price) << sent;
  }
  EXPECT_TRUE(server["user_scout_cards"].Find(orb["id"].Int())->operator[]("stalking").Bool());
}

}  // namespace
}  // namespace olvane::server
