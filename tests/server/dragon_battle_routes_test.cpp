#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "common/story/story_data.h"
#include "model/core/encryption_util.h"
#include "platform/crypto.h"
#include "tests/server/plain_client.h"
#include "tests/support/tables.h"

namespace olvane::server {
namespace {

constexpr std::int64_t kMe = 1;
constexpr Id kFangs = 81;

class DragonBattleRoutesTest : public testing::Test {
 protected:
  void Open(const char* scenario) {
    server = std::make_unique<TestServer>(TestServer::Options{.scenario = scenario});
    server->PauseActors();
    client = std::make_unique<PlainClient>(*server);
  }

  // The result as the boss battle writes it, encrypted by the client's own cipher.
  std::string Encrypted(std::int64_t damage, const std::string& hits, std::int64_t combo, const std::string& token) {
    const std::string plain =
        fmt::format(R"({{"damage": {}, "result": "{}", "combo": {}, "token": "{}"}})", damage, hits, combo, token);
    const std::string initial = (*server)["dragon_battle_settings"].At(1)["initial"].Text();
    return ToBase64(EncryptionUtil::EncryptAES(plain, DragonEncryptParam(initial)).value());
  }

  Value Attack(const std::string& encrypted) {
    return client->Post("dragon_battles/attack_dragon", {{"encrypted_token", encrypted}, {"api_version", "2"}});
  }

  Row& Chased() { return (*server)["user_dragons"].AtBy({{"user_id", kMe}, {"chased", true}}); }
  std::int64_t Mp() { return server->Me()["stamina"].Int(); }
  std::int64_t Fangs() { return (*server)["user_items"].AtBy({{"user_id", kMe}, {"item_id", kFangs}})["amount"].Int(); }

  std::unique_ptr<TestServer> server;
  std::unique_ptr<PlainClient> client;
};

TEST_F(DragonBattleRoutesTest, TheMapOpensWithTheTermRecordMissionsAndTheGuerrillaOfTheHour) {
  Open("dragon_battle");
  const Value entry = client->Post("dragon_battles/init");
  ASSERT_TRUE(entry["_errors"].IsNull()) << entry;
  EXPECT_EQ(entry["guerrilla"]["open"], true);
  ASSERT_EQ(entry["guerrilla"]["guerrilla_events"].Items().size(), 1u);
  EXPECT_EQ(entry["guerrilla"]["guerrilla_events"].Items()[0]["guerrilla_id"], 1);
  EXPECT_EQ(entry["guerrilla"]["guerrilla_events"].Items()[0]["amount"], 3);
  EXPECT_EQ((*server)["user_dragon_battles"].AtBy({{"user_id", kMe}})["dragon_mission_p"], 150);
  EXPECT_EQ((*server)["user_dragon_battle_missions"].Count({{"user_id", kMe}}), 3);
  // Every dragon of the term has the player's rates for the drop rate list.
  EXPECT_EQ((*server)["user_dragons"].Count({{"user_id", kMe}}), 6);

  const Value hill = client->Post("dragon_battles/active_dragons", {{"map_id", "1"}});
  EXPECT_EQ(hill["guerrilla"]["open"], false);
  const Value desert = client->Post("dragon_battles/active_dragons", {{"map_id", "2"}});
  EXPECT_EQ(desert["guerrilla"]["guerrilla_events"].Items().size(), 1u);
}

TEST_F(DragonBattleRoutesTest, ABattleWonWithTheClientsCipherIsCountedOnceAndRepeatsAreProcessed) {
  Open("dragon_battle");
  client->Post("dragon_battles/init");
  const std::int64_t mpBefore = Mp();
  const Value seek = client->Post("dragon_battles/seek_dragon", {{"map_id", "1"}});
  ASSERT_TRUE(seek["_errors"].IsNull()) << seek;
  EXPECT_EQ(Mp(), mpBefore - 10);
  Row& fought = Chased();
  EXPECT_EQ(fought["token"], seek["token"]);
  EXPECT_EQ(fought["hp"], 30000);
  // The battle counts the same united players as its preparation, with the factor of their count.
  const std::size_t united = client->Post("dragon_battles/prepare_chase")["co_members"].Items().size();
  EXPECT_GT(united, 0u);
  EXPECT_EQ(seek["united_count"], static_cast<std::int64_t>(united));
  EXPECT_EQ(seek["united_bonus"],
            (*server)["dragon_battle_settings"]
                .First()["friend_bonus_" + std::to_string(std::min<std::size_t>(united, 3)) + "_damage_factor"]);

  const std::string result = Encrypted(30000, "111,110,", 5, seek["token"].Text());
  const Value won = Attack(result);
  ASSERT_TRUE(won["_errors"].IsNull()) << won;
  const Row& mine = (*server)["user_dragons"].At(fought.Id());
  EXPECT_EQ(mine["hp"], 0);
  EXPECT_EQ(mine["chased"], false);
  EXPECT_EQ(mine["win_count"], 1);
  const Row& record = (*server)["user_dragon_battles"].AtBy({{"user_id", kMe}});
  EXPECT_EQ(record["dragon_mission_p"], 170);
  EXPECT_FALSE(won["up_count"].IsNull());
  EXPECT_FALSE(won["drops"].IsNull());

  // The client sends the identical text again when it missed the answer.
  const Value again = Attack(result);
  EXPECT_EQ(again["processed"], true);
  EXPECT_EQ((*server)["user_dragon_battles"].AtBy({{"user_id", kMe}})["dragon_mission_p"], 170);
}

TEST_F(DragonBattleRoutesTest, AWinReportsTheStepsAndMissionsItReachedAndAnEggStartsTheRateOver) {
  Open("dragon_battle");
  client->Post("dragon_battles/init");
  // Only the fire dragon lives on the hill.
  (*server)["dragon_battle_encount_patterns"].Erase(2);
  (*server)["dragon_battle_encount_patterns"].Erase(3);
  (*server)["dragon_battle_encount_patterns"].Erase(9);
  struct Case {
    std::int64_t points;
    std::int64_t step;
    std::vector<Id> rewards;
  };
  // 20 points a win; steps at 100, 300 and 600, then a loop reward every 200.
  const std::vector<Case> cases = {{290, 1, {2}}, {250, 1, {}}, {790, 3, {4}}, {590, 2, {3}}};
  for (const Case& each : cases) {
    Row& record = (*server)["user_dragon_battles"].AtBy({{"user_id", kMe}});
    // The mission of three fire dragons is one win from its goal again.
    record.Set({{"dragon_mission_p", each.points}, {"achieved_step", each.step}, {"_cleared_mission_ids", Value()}});
    // Met again at its first level.
    (*server)["user_dragons"].AtBy({{"user_id", kMe}, {"dragon_id", 1}})["max_win_level"] = 0;
    client->Post("dragon_battles/init");
    (*server)["user_dragon_battle_missions"].AtBy({{"user_id", kMe}, {"dragon_battle_mission_id", 1}})["amount"] = 2;
    const Value seek = client->Post("dragon_battles/seek_dragon", {{"map_id", "1"}});
    Row& fought = Chased();
    ASSERT_EQ(fought["dragon_id"], 1);
    fought.Set({{"drop_rate", 100}, {"max_drop_rate", 100}});
    const Value won = Attack(Encrypted(30000, "11,11,", 4, seek["token"].Text()));
    ASSERT_TRUE(won["_errors"].IsNull()) << won;
    std::vector<Id> reached;
    for (const Value& id : won["achieved_monthly_reward_ids"].Items()) reached.push_back(id.Int());
    EXPECT_EQ(reached, each.rewards) << each.points;
    EXPECT_EQ(won["mission_point"], 20);
    EXPECT_EQ(won["is_perfect_defeated"], true);
    EXPECT_EQ(won["reward_penny"], 300);
    // The fire dragon is an SR: the win clears the mission of three of it and that of one SR or higher, and counts
    // one of the five R or higher.
    std::vector<Id> cleared;
    for (const Value& id : won["cleared_daily_mission_ids"].Items()) cleared.push_back(id.Int());
    EXPECT_EQ(cleared, (std::vector<Id>{1, 3}));
    EXPECT_EQ(
        (*server)["user_dragon_battle_missions"].AtBy({{"user_id", kMe}, {"dragon_battle_mission_id", 2}})["amount"],
        1);
    ASSERT_EQ(won["drops"].Items().size(), 1u);
    EXPECT_EQ(won["drops"].Items()[0]["beast_id"], 20003);
    EXPECT_EQ(fought["drop_rate"], 30);
    EXPECT_EQ(fought["max_drop_rate"], 60);
    // The client knows a mission as achieved by the player's having no row of it, which nothing makes again.
    client->Post("dragon_battles/init");
    EXPECT_EQ((*server)["user_dragon_battle_missions"].Count({{"user_id", kMe}, {"dragon_battle_mission_id", 1}}), 0);
    EXPECT_EQ((*server)["user_dragon_battle_missions"].Count({{"user_id", kMe}}), 1);
    (*server)["user_dragon_battle_missions"].AtBy({{"user_id", kMe}, {"dragon_battle_mission_id", 2}})["amount"] = 0;
  }
}

// A mission of a rarity counts the dragons of that rarity or higher and no other; the mission of one dragon counts
// only that dragon.
TEST_F(DragonBattleRoutesTest, AMissionOfARarityCountsOnlyDragonsOfThatRarityOrHigher) {
  struct Case {
    const char* what;
    Id originBeast;
    std::int64_t rOrHigher, srOrHigher;
    std::vector<Id> cleared;
  };
  const std::vector<Case> cases = {
      {"an R dragon", 20005, 1, 0, {}},
      {"an SR dragon", 20006, 1, 1, {3}},
  };
  for (const Case& each : cases) {
    Open("dragon_battle");
    client->Post("dragon_battles/init");
    (*server)["dragons"].At(2)["origin_beast_id"] = each.originBeast;
    const Value seek = client->Post("dragon_battles/seek_dragon", {{"map_id", "1"}});
    Chased().Set({{"dragon_id", 2}, {"hp", 1}});
    const Value won = Attack(Encrypted(30000, "11,11,", 4, seek["token"].Text()));
    ASSERT_TRUE(won["_errors"].IsNull()) << each.what << won;
    std::vector<Id> cleared;
    for (const Value& id : won["cleared_daily_mission_ids"].Items()) cleared.push_back(id.Int());
    EXPECT_EQ(cleared, each.cleared) << each.what;
    const auto amount = [&](Id mission) {
      Table& mine = (*server)["user_dragon_battle_missions"];
      return mine.Count({{"user_id", kMe}, {"dragon_battle_mission_id", mission}}) == 0
                 ? -1
                 : mine.AtBy({{"user_id", kMe}, {"dragon_battle_mission_id", mission}})["amount"].Int();
    };
    // The fire dragon's own mission stays where it was; a cleared mission has no row left.
    EXPECT_EQ(amount(1), 1) << each.what;
    EXPECT_EQ(amount(2), each.rOrHigher) << each.what;
    EXPECT_EQ(amount(3), each.srOrHigher == 1 ? -1 : 0) << each.what;
  }
}

// A win without an egg lifts the ceiling of the rate by the dragon's step; an egg starts both over.
TEST_F(DragonBattleRoutesTest, AWinWithoutAnEggLiftsTheCeilingOfItsRateByAStep) {
  Open("dragon_battle");
  for (const Id dragonId : {1, 4}) {  // a common dragon, and the ultra-rare one that moves by tenths
    const Value seek = client->Post("dragon_battles/seek_dragon", {{"map_id", "1"}});
    Row& fought = Chased();
    fought.Set({{"dragon_id", dragonId}, {"hp", 1}, {"drop_rate", 0}, {"max_drop_rate", 12.5}});
    const Value won = Attack(Encrypted(30000, "11,11,", 4, seek["token"].Text()));
    ASSERT_TRUE(won["_errors"].IsNull()) << won;
    EXPECT_TRUE(won["drops"].Items().empty());
    EXPECT_NEAR(fought["max_drop_rate"].Real(), dragonId == 4 ? 12.6 : 13.5, 1e-9) << "dragon " << dragonId;
  }
}

TEST_F(DragonBattleRoutesTest, AResultThatDoesNotDecryptOrCheckIsRefusedAndNothingIsCounted) {
  Open("dragon_battle");
  const Value seek = client->Post("dragon_battles/seek_dragon", {{"map_id", "1"}});
  const std::string token = seek["token"].Text();
  std::string flipped = Encrypted(30000, "111,", 3, token);
  flipped[5] = flipped[5] == 'A' ? 'B' : 'A';
  const std::string initial = (*server)["dragon_battle_settings"].At(1)["initial"].Text();
  const auto encrypt = [&](const std::string& plain) {
    return ToBase64(EncryptionUtil::EncryptAES(plain, DragonEncryptParam(initial)).value());
  };
  std::string longRecord;
  while (longRecord.size() < 40'000) longRecord += "10,";
  struct Case {
    const char* what;
    std::string encrypted;
  };
  const std::vector<Case> cases = {
      {"not Base64", "%%%"},
      {"garbled", flipped},
      {"another token", Encrypted(30000, "111,", 3, "someone-else")},
      {"a chain longer than the hits", Encrypted(30000, "100,", 3, token)},
      {"a malformed hit record", Encrypted(30000, "12,", 0, token)},
      {"negative damage", Encrypted(-5, "111,", 3, token)},
      {"not the result", encrypt("damage=30000")},
      {"a long hit record that breaks off", Encrypted(30000, longRecord + "1", 3, token)},
      {"nested beyond reason", encrypt(std::string(100'000, '[') + std::string(100'000, ']'))},
  };
  for (const Case& each : cases) {
    const Value refused = Attack(each.encrypted);
    EXPECT_FALSE(refused["_errors"].IsNull()) << each.what;
    EXPECT_EQ(Chased()["hp"], 30000) << each.what;
    EXPECT_EQ(Chased()["battle_count"], 0) << each.what;
  }
  // The good result still counts afterwards, however long its record.
  EXPECT_TRUE(Attack(Encrypted(30000, longRecord, 3, token))["_errors"].IsNull());
}

TEST_F(DragonBattleRoutesTest, ALostBattleLeavesTheChaseWhichCostsItsOwnMpAndCanBeGivenUp) {
  Open("dragon_battle,dragon_battle_chase");
  const Value prepare = client->Post("dragon_battles/prepare_chase");
  ASSERT_TRUE(prepare["_errors"].IsNull()) << prepare;
  EXPECT_FALSE(prepare["co_members"].IsNull());

  const std::int64_t mpBefore = Mp();
  const Value seek = client->Post("dragon_battles/seek_dragon", {{"map_id", "1"}});
  ASSERT_TRUE(seek["_errors"].IsNull()) << seek;
  EXPECT_EQ(Mp(), mpBefore - 15);  // the chase's cost, not the hill's search (10)
  EXPECT_EQ(Chased()["dragon_id"], 4);
  EXPECT_EQ(seek["united_count"], static_cast<std::int64_t>(prepare["co_members"].Items().size()));

  const Value lost = Attack(Encrypted(0, "00000,", 0, seek["token"].Text()));
  ASSERT_TRUE(lost["_errors"].IsNull()) << lost;
  EXPECT_EQ(Chased()["hp"], 4000);
  EXPECT_EQ(Chased()["battle_count"], 2);

  EXPECT_TRUE(client->Post("dragon_battles/cancel_chase")["_errors"].IsNull());
  EXPECT_EQ((*server)["user_dragons"].Count({{"user_id", kMe}, {"chased", true}}), 0);
  // The preparation of a plain search asks for its united players too.
  const Value prepared = client->Post("dragon_battles/prepare_chase");
  EXPECT_TRUE(prepared["_errors"].IsNull()) << prepared;
  EXPECT_FALSE(prepared["co_members"].IsNull());
}

TEST_F(DragonBattleRoutesTest, AChaseRunsOutAfterItsMinutesAndMpIsCountedWithItsRegain) {
  Open("dragon_battle,dragon_battle_chase");
  server->SetNow(server->World().Now() + 7 * 60);
  client->Post("dragon_battles/sync");
  EXPECT_EQ((*server)["user_dragons"].Count({{"user_id", kMe}, {"chased", true}}), 0);

  server->Me().Set({{"stamina", 12}, {"last_update_stamina", server->World().Now() - 100}});
  const Value castle = client->Post("dragon_battles/seek_dragon", {{"map_id", "3"}});
  EXPECT_FALSE(castle["_errors"].IsNull());
  EXPECT_EQ(Mp(), 12);

  // Eight points come back in 40 minutes, one each 5 minutes, and the running period keeps its start.
  server->SetNow(server->World().Now() + 40 * 60);
  ASSERT_TRUE(client->Post("dragon_battles/seek_dragon", {{"map_id", "3"}})["_errors"].IsNull());
  EXPECT_EQ(Mp(), 0);
  EXPECT_EQ(server->Me()["last_update_stamina"], server->World().Now() - 100);
}

// A search costs what its area's group asks, whichever dragon it finds: the guerrilla of the hour too, and the chase
// of it after.
TEST_F(DragonBattleRoutesTest, ASearchThatMeetsTheGuerrillaCostsTheAreasMp) {
  Open("dragon_battle");
  (*server)["dragon_battle_guerrillas"].At(1)["rate"] = 100;
  const std::int64_t mpBefore = Mp();
  const Value seek = client->Post("dragon_battles/seek_dragon", {{"map_id", "2"}});
  ASSERT_TRUE(seek["_errors"].IsNull()) << seek;
  EXPECT_EQ(Chased()["dragon_id"], 6);
  EXPECT_EQ(Mp(), mpBefore - 15);
  EXPECT_EQ(Chased()["cost_mp"], 15);
}

// Each guerrilla dragon that falls leaves one fewer in the hour's stock, on the map and in the area's list; a
// lost battle or a dragon met from the area's patterns takes none, and an empty stock is met no more.
TEST_F(DragonBattleRoutesTest, AGuerrillaDragonKilledLeavesOneFewerAndAnEmptyStockIsMetNoMore) {
  Open("dragon_battle");
  Row& guerrilla = (*server)["dragon_battle_guerrillas"].At(1);
  guerrilla["rate"] = 100;
  server->Me()["stamina"] = 200;
  const auto left = [&](const Value& answer) {
    const List& events = answer["guerrilla"]["guerrilla_events"].Items();
    return events.empty() ? std::int64_t{-1} : events.front()["amount"].Int();
  };
  const auto fight = [&](std::int64_t damage) {
    const Value seek = client->Post("dragon_battles/seek_dragon", {{"map_id", "2"}});
    EXPECT_TRUE(seek["_errors"].IsNull()) << seek;
    const std::int64_t met = Chased()["dragon_id"].Int();
    Attack(Encrypted(damage, "1,", 1, seek["token"].Text()));
    return met;
  };
  EXPECT_EQ(fight(0), 6);  // lost: the chase goes on and the stock stays
  EXPECT_EQ(left(client->Post("dragon_battles/init")), 3);
  EXPECT_EQ(fight(1'000'000), 6);  // the chase of it
  EXPECT_EQ(left(client->Post("dragon_battles/init")), 2);
  EXPECT_EQ(left(client->Post("dragon_battles/active_dragons", {{"map_id", "2"}})), 2);

  // The same dragon met from the lakeside's patterns is no guerrilla.
  guerrilla["rate"] = 0;
  for (Row& pattern : (*server)["dragon_battle_encount_patterns"].All()) pattern["dragon_id"] = 6;
  EXPECT_EQ(fight(1'000'000), 6);
  EXPECT_EQ(left(client->Post("dragon_battles/init")), 2);

  guerrilla["rate"] = 100;
  for (Row& pattern : (*server)["dragon_battle_encount_patterns"].All()) pattern["dragon_id"] = 1;
  EXPECT_EQ(fight(1'000'000), 6);
  EXPECT_EQ(fight(1'000'000), 6);
  EXPECT_EQ(left(client->Post("dragon_battles/active_dragons", {{"map_id", "2"}})), 0);
  EXPECT_EQ(fight(1'000'000), 1);
  EXPECT_EQ(left(client->Post("dragon_battles/init")), 0);
}

TEST_F(DragonBattleRoutesTest, RaisingTheDropRateSpendsFangsWithinTheCeilingAndTheAutoRaiseIsASetting) {
  Open("dragon_battle");
  client->Post("dragon_battles/sync");
  const std::int64_t fangs = Fangs();
  const Value raised =
      client->Post("dragon_battles/raise_drop_rate", {{"dragon_id", "4"}, {"up_count", "3"}, {"api_version", "2"}});
  ASSERT_TRUE(raised["_errors"].IsNull()) << raised;
  // The ultra-rare dragon (rarity 4) rises by tenths, as the client counts them.
  const Row& ur = (*server)["user_dragons"].AtBy({{"user_id", kMe}, {"dragon_id", 4}});
  EXPECT_NEAR(ur["drop_rate"].Real(), 10.3, 1e-9);
  EXPECT_EQ(Fangs(), fangs - 3 * 2);

  // Any other rises by whole points, and never past its ceiling.
  client->Post("dragon_battles/raise_drop_rate", {{"dragon_id", "5"}, {"up_count", "5"}, {"api_version", "2"}});
  EXPECT_DOUBLE_EQ((*server)["user_dragons"].AtBy({{"user_id", kMe}, {"dragon_id", 5}})["drop_rate"].Real(), 8.0);
  const Value over =
      client->Post("dragon_battles/raise_drop_rate", {{"dragon_id", "5"}, {"up_count", "8"}, {"api_version", "2"}});
  EXPECT_FALSE(over["_errors"].IsNull());

  client->Post("dragon_battles/activate_auto_raise_drop_rate", {{"active", "1"}});
  EXPECT_EQ((*server)["user_settings"].AtBy({{"user_id", kMe}})["auto_raise_dragon_drop_rate"], true);
  client->Post("dragon_battles/activate_auto_raise_drop_rate", {{"active", "0"}});
  EXPECT_EQ((*server)["user_settings"].AtBy({{"user_id", kMe}})["auto_raise_dragon_drop_rate"], false);
}

// Every line of the stories that says where fangs come from holds in the rewards: a slime hunted brings them, a
// dragon defeated more, a battle lost none. Where the devil speaks of fangs at large he names every way there is.
TEST_F(DragonBattleRoutesTest, EveryStoryLineOfWhereFangsComeFromHoldsInTheRewards) {
  enum Ways { Slime = 1, Won = 2, Lost = 4 };
  Open("dragon_battle");
  client->Post("dragon_battles/init");
  int given = 0;
  const auto brings = [&](Ways way, const std::function<void()>& play) {
    const std::int64_t before = Fangs();
    play();
    if (Fangs() > before) given |= way;
  };
  brings(Slime, [&] {
    const Value paid =
        client->Post("home/get_items", {{"slime_p", "1"}, {"gachap", "0"}, {"penny", "0"}, {"exp", "0"}});
    ASSERT_TRUE(paid["_errors"].IsNull()) << paid;
  });
  for (const bool win : {true, false}) {
    brings(win ? Won : Lost, [&] {
      const Value seek = client->Post("dragon_battles/seek_dragon", {{"map_id", "1"}});
      ASSERT_TRUE(seek["_errors"].IsNull()) << seek;
      const std::int64_t hp = Chased()["hp"].Int();
      const Value fought = Attack(Encrypted(win ? hp : 0, win ? "11111," : "00000,", 0, seek["token"].Text()));
      ASSERT_TRUE(fought["_errors"].IsNull()) << fought;
      if (!win) client->Post("dragon_battles/cancel_chase");
    });
  }
  ASSERT_EQ(given, Slime | Won);

  // The stories are the client's, and one of them greets the player by name.
  LoadTable("global_settings", {{"id", "max_deck_types_count"}, {1, 5}});
  LoadTable("users", {{"id", "label"}, {1, "ユーザー"}});
  using enum MiniTutorialType;
  const struct {
    MiniTutorialType story;
    const char* words;
    int ways;
    bool every;  // the line speaks of fangs at large
  } lines[] = {
      {Devil, "牙はスライムやドラゴンをたおせば手に入る", Slime | Won, true},
      {SlimeLevelup, "牙はスライムやドラゴンをたおせば手に入る", Slime | Won, true},
      {DragonDropRate, "牙はスライムやドラゴンをたおせば手に入る", Slime | Won, true},
      {Boss, "ドラゴンをたおすと\n[fe8900]ドラゴンの牙[-]がもらえる", Won, false},
  };
  std::set<const void*> found;
  for (int type = static_cast<int>(Devil); type <= static_cast<int>(DragonDropRate); ++type) {
    for (const Story& line : StoryData::Of(static_cast<MiniTutorialType>(type))) {
      const std::string text = line.Text();
      const bool saysWhere = text.find("牙") != std::string::npos &&
                             (text.find("手に入る") != std::string::npos || text.find("もらえる") != std::string::npos);
      if (!saysWhere) continue;
      const auto known = std::ranges::find_if(lines, [&](const auto& each) {
        return static_cast<int>(each.story) == type && text.find(each.words) != std::string::npos;
      });
      EXPECT_NE(known, std::end(lines)) << "story " << type << " says where fangs come from unchecked: " << text;
      if (known != std::end(lines)) found.insert(&*known);
    }
  }
  for (const auto& each : lines) {
    SCOPED_TRACE(each.words);
    EXPECT_TRUE(found.contains(&each)) << "story " << static_cast<int>(each.story) << " no longer says it";
    EXPECT_EQ(each.ways & ~given, 0) << "names a way that brings no fangs";
    if (each.every) EXPECT_EQ(each.ways, given) << "leaves out a way that brings fangs";
  }
}

}  // namespace
}  // namespace olvane::server
