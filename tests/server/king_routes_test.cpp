#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "tests/server/plain_client.h"

namespace olvane::server {
namespace {

constexpr std::int64_t kMe = 1;
constexpr const char* kDefaultAttack = "1";
constexpr const char* kFireSlash = "102";  // an assault skill of 10 AP

class KingRoutesTest : public testing::Test {
 protected:
  void Open(const char* scenario) {
    server = std::make_unique<TestServer>(TestServer::Options{.scenario = scenario});
    server->PauseActors();
    client = std::make_unique<PlainClient>(*server);
    entry = client->Post("guild_battles/init");
    // The player fights in the front line, in its first seat.
    Row& mine = (*server)["guild_battle_members"].AtBy({{"user_id", kMe}});
    Row& first = (*server)["guild_battle_members"].AtBy(
        {{"guild_battle_match_id", mine["guild_battle_match_id"]}, {"index", 0}});
    first["index"] = mine["index"];
    mine["index"] = 0;
    // AP has just come back.
    mine["_ap_recovered_at"] = server->World().Now();
    server->World().Outbox().clear();
  }

  Row& King() { return (*server)["guild_battle_kings"].At(1); }

  // The commands of the king's own rows of the log, oldest first.
  std::vector<std::int64_t> KingRows() {
    std::vector<std::int64_t> commands;
    for (const Row& log : (*server)["guild_battle_logs"].Where({{"kind", 999}})) {
      if (!log["king_commands"].IsNull()) commands.push_back(log["king_commands"].Int());
    }
    return commands;
  }

  Value Act(const char* skill, const char* phase, const char* kind = "Assault") {
    return client->Post("guild_battles/action_king",
                        {{"kind", kind}, {"skill_id", skill}, {"phase", phase}, {"dummy_param_token", "0.5"}});
  }

  // An action for the phase that the king stands in now, as a player sends it who has seen the king's last push.
  Value ActNow(const char* skill) {
    static constexpr const char* PHASES[] = {"Default", "Meteor", "Defend", "Defeat"};
    return Act(skill, PHASES[(*server)["guild_battle_kings"].At(1)["battle_phase"].Int()]);
  }

  // The last push of the king's state to the player's guild.
  Row LastPush() {
    const std::string secret = (*server)["guilds"].At(1)["secret"].Text();
    Row last;
    for (const Push& push : server->World().Outbox()) {
      if (push.channel == secret && !push.message["enemy_king"].IsNull()) last = push.message;
    }
    return last;
  }

  std::unique_ptr<TestServer> server;
  // The player's membership, by which a blow's figures are keyed.
  std::string Mine() { return std::to_string(server->Member(server->Me().Id()).Id()); }
  std::unique_ptr<PlainClient> client;
  Value entry;
};

TEST_F(KingRoutesTest, TheFirstKingsBattleOpensWithTheKingAndTheTermAndWithoutAnEnemyGuild) {
  Open("king_vuvevu");
  ASSERT_TRUE(entry["_errors"].IsNull()) << entry;
  const Value king = entry["guild_battle"]["enemy_king"];
  EXPECT_EQ(king["king_id"], 1);
  EXPECT_EQ(king["hp"], 1500000);
  EXPECT_EQ(king["barrier_hp"], 12000);
  EXPECT_TRUE(king["battle_phase"].IsNull());
  EXPECT_TRUE(entry["guild_battle"]["enemy_match"].IsNull());
  EXPECT_EQ(entry["is_first"], true);
  EXPECT_EQ((*server)["guild_battle_event_kings"].At(1)["limit_recover_ap"], 120);
}

TEST_F(KingRoutesTest, TheFirstKingsBarrierTakesTheBlowsThenBreaksAndItsHpFallsTillItReturnsALevelHigher) {
  Open("king_vuvevu");
  const Value first = Act(kDefaultAttack, "Default");
  ASSERT_TRUE(first["_errors"].IsNull()) << first;
  const std::int64_t dealt = first["log"]["barrier_damages"][Mine()].Int();
  EXPECT_GT(dealt, 0);
  EXPECT_EQ(King()["barrier_hp"], 12000 - dealt);
  EXPECT_EQ(King()["hp"], 1500000);
  EXPECT_EQ(LastPush()["enemy_king"]["barrier_hp"], 12000 - dealt);
  EXPECT_EQ(LastPush()["logs"].Items().size(), 1u);

  King()["barrier_hp"] = 1;
  const Value breaking = Act(kDefaultAttack, "Default");
  EXPECT_EQ(breaking["log"]["king_commands"], 60);
  EXPECT_EQ(King()["status"], 3);

  // The king's own rows follow the blow, named and pictured by the king's dragon: the break, then the return.
  EXPECT_EQ(KingRows(), (std::vector<std::int64_t>{61}));
  King()["hp"] = 1;
  const Value kill = Act(kDefaultAttack, "Default");
  EXPECT_TRUE(kill["log"]["king_commands"].IsNull()) << "the blow stays the member's row";
  EXPECT_EQ(KingRows(), (std::vector<std::int64_t>{61, 10}));
  EXPECT_EQ(LastPush()["logs"].Items().back()["king_level"], 2);
  EXPECT_EQ(LastPush()["logs"].Items().back()["card_id"], (*server)["kings"].At(1)["beast_id"]);
  EXPECT_EQ(kill["enemy_king"]["level"], 2);
  EXPECT_EQ(kill["enemy_king"]["hp"], 2250000);
  EXPECT_EQ(kill["enemy_king"]["barrier_hp"], 12000);
  EXPECT_EQ(kill["enemy_king"]["barrier_kind"], 2);
  EXPECT_EQ(kill["enemy_king"]["down_count"], 1);

  // The broken barrier comes back by itself a minute after it fell.
  King().Set({{"barrier_hp", 0}, {"status", 3}, {"barrier_restore_at", server->World().Now() + 60}});
  server->SetNow(server->World().Now() + 61);
  client->Post("guild_battles/init");
  EXPECT_EQ(King()["barrier_hp"], 12000);
  EXPECT_EQ(King()["status"], 1);
}

TEST_F(KingRoutesTest, TheSecondKingGoesFromItsMeteorsToItsBarrierToItselfAndBackALevelHigher) {
  Open("king_atlas");
  EXPECT_EQ(entry["guild_battle"]["enemy_king"]["battle_phase"], 1);
  // Among the meteors a default attack costs nothing.
  server->Me()["ap"] = 0;
  const Value meteor = Act(kDefaultAttack, "Meteor");
  ASSERT_TRUE(meteor["_errors"].IsNull()) << meteor;
  EXPECT_EQ(meteor["log"]["meteors"][Mine()], 1);
  EXPECT_EQ(King()["shield_count"], 4);
  EXPECT_EQ(server->Me()["ap"], 0);

  King()["shield_count"] = 1;
  const Value last = Act(kDefaultAttack, "Meteor");
  EXPECT_EQ(last["enemy_king"]["battle_phase"], 2);
  EXPECT_EQ(last["enemy_king"]["barrier_hp"], 15000);
  EXPECT_EQ(last["enemy_king"]["finisher_attack_at"], server->World().Now() + 180);
  EXPECT_EQ(LastPush()["enemy_king"]["battle_phase"], 2);

  // An action sent for the phase that just ended is refused, and costs nothing.
  server->Me()["ap"] = 50;
  const std::size_t rows = (*server)["guild_battle_logs"].All().size();
  const Value stale = Act(kDefaultAttack, "Meteor");
  EXPECT_FALSE(stale["_errors"].IsNull()) << stale;
  EXPECT_TRUE(stale["log"].IsNull());
  EXPECT_EQ(King()["barrier_hp"], 15000);
  EXPECT_EQ(server->Me()["ap"], 50);
  EXPECT_EQ((*server)["guild_battle_logs"].All().size(), rows);
  // A heal reaches the members whatever the king does, and an action that names no phase was chosen against none:
  // neither is refused.
  const Value matchId = (*server)["guild_battle_members"].AtBy({{"user_id", kMe}})["guild_battle_match_id"];
  Row& ally = (*server)["guild_battle_members"].AtBy({{"guild_battle_match_id", matchId}, {"index", 1}});
  ally["hp"] = 1;
  const Value heal = Act("301", "Meteor", "Heal");
  ASSERT_TRUE(heal["_errors"].IsNull()) << heal;
  EXPECT_EQ(ally["hp"], ally["max_hp"]);
  const Value unnamed = Act(kDefaultAttack, "Default");
  EXPECT_TRUE(unnamed["_errors"].IsNull()) << unnamed;
  EXPECT_EQ(King()["barrier_hp"], 15000);

  King()["barrier_hp"] = 1;
  EXPECT_EQ(Act(kDefaultAttack, "Defend")["enemy_king"]["battle_phase"], 3);
  EXPECT_EQ(King()["status"], 4);
  King()["hp"] = 1;
  const Value kill = Act(kDefaultAttack, "Defeat");
  // The barrier rises, breaks, the king comes at the guild itself, falls and comes back among five meteors.
  EXPECT_EQ(KingRows(), (std::vector<std::int64_t>{50, 61, 302, 10}));
  EXPECT_EQ(LastPush()["logs"].Items().back()["meteors_count"], 5);
  EXPECT_EQ(kill["enemy_king"]["battle_phase"], 1);
  EXPECT_EQ(kill["enemy_king"]["level"], 2);
  EXPECT_EQ(kill["enemy_king"]["shield_count"], 5);
  EXPECT_EQ(kill["enemy_king"]["hp"], 2000000);
}

// The advice over the barrier says to break an attack barrier with magic and a magic barrier with attacks: the
// barrier holds back by half the kind it is named for. Once broken, it lets that kind through double, as the light on
// that kind's button says. The row of each blow says which befell it.
TEST_F(KingRoutesTest, ABarrierHoldsBackTheKindItIsNamedForAndOnceBrokenLetsItThroughDouble) {
  Open("king_atlas");
  const auto says = [](const Value& blow, const char* words) {
    return blow["log"]["text"].Text().find(words) != std::string::npos;
  };
  const auto blowOnBarrierOf = [&](int barrierKind) {
    King().Set({{"battle_phase", 2}, {"shield_count", 0}, {"barrier_kind", barrierKind}, {"barrier_hp", 15000}});
    const Value blow = Act(kDefaultAttack, "Defend");
    EXPECT_TRUE(blow["_errors"].IsNull()) << blow;
    EXPECT_EQ(says(blow, "攻撃は攻撃バリアに阻まれた！"), barrierKind == 1) << blow["log"]["text"].Text();
    return blow["log"]["barrier_damages"][Mine()].Int();
  };
  // A blow varies by some 15% either way: half of one is always below the whole of another.
  for (int round = 0; round < 5; ++round) {
    const std::int64_t heldBack = blowOnBarrierOf(1);
    const std::int64_t whole = blowOnBarrierOf(2);
    EXPECT_GT(heldBack, 0);
    EXPECT_LT(heldBack, whole) << "an attack lands whole on a magic barrier and by half on an attack barrier";
  }
  const auto blowAfterBreakOf = [&](int barrierKind) {
    King().Set({{"battle_phase", 3}, {"status", 4}, {"barrier_kind", barrierKind}, {"hp", 1000000}});
    const Value blow = Act(kDefaultAttack, "Defeat");
    EXPECT_TRUE(blow["_errors"].IsNull()) << blow;
    EXPECT_EQ(says(blow, "バリアを失った"), barrierKind == 1) << blow["log"]["text"].Text();
    return blow["log"]["damages"][Mine()].Int();
  };
  for (int round = 0; round < 5; ++round) {
    const std::int64_t plain = blowAfterBreakOf(2);
    const std::int64_t doubled = blowAfterBreakOf(1);
    EXPECT_GT(plain, 0);
    EXPECT_GT(doubled, plain) << "an attack strikes double once an attack barrier has fallen, not a magic one";
  }
}

TEST_F(KingRoutesTest, TheSecondKingsFinisherFallsWhenItsBarrierHoldsTooLong) {
  Open("king_atlas");
  King()["shield_count"] = 1;
  Act(kDefaultAttack, "Meteor");
  const std::int64_t frontHp = (*server)["guild_battle_members"].AtBy({{"user_id", kMe}})["hp"].Int();
  server->SetNow(server->World().Now() + 181);
  server->StepActors();
  // The finisher leaves the king at full strength in its last phase, where the guild may at last fight it.
  bool finisher = false;
  const std::string secret = (*server)["guilds"].At(1)["secret"].Text();
  for (const Push& push : server->World().Outbox()) {
    if (push.channel != secret || push.message["logs"].IsNull()) continue;
    for (const Value& log : push.message["logs"].Items()) {
      if (log["kind"] != 500) continue;
      finisher = true;
      EXPECT_EQ(push.message["enemy_king"]["battle_phase"], 3);
      EXPECT_EQ(push.message["enemy_king"]["status"], 1);
    }
  }
  EXPECT_TRUE(finisher);
  EXPECT_LT((*server)["guild_battle_members"].AtBy({{"user_id", kMe}})["hp"].Int(), frontHp);
  // Its row, which shows its short text alone, says how many fell; its text says who.
  const Row& row = (*server)["guild_battle_logs"].AtBy({{"kind", 500}});
  ASSERT_FALSE(row["defeated"].IsNull());
  const std::size_t fell = row["defeated"].Items().size();
  EXPECT_GT(fell, 0u);
  EXPECT_TRUE(row["short_text"].Text().ends_with(fmt::format("{}人が気絶！", fell))) << row["short_text"];
  EXPECT_NE(row["text"].Text().find((*server)["guild_users"].AtBy({{"user_id", kMe}})["label"].Text() + "は気絶した！"),
            std::string::npos)
      << row["text"];
}

// A king's strike that knocks members out says who, a line each, under its damage; and lists them, so that the row of
// a strike that felled the player opens.
TEST_F(KingRoutesTest, AKingsStrikeSaysWhomItKnockedOut) {
  Open("king_vuvevu");
  for (Row& seat : (*server)["guild_battle_members"].All()) seat["hp"] = 1;
  const Row* strike = nullptr;
  for (int step = 0; step < 200 && !strike; ++step) {
    server->StepActors();
    strike = (*server)["guild_battle_logs"].FindBy({{"king_commands", 20}});
    if (!strike) strike = (*server)["guild_battle_logs"].FindBy({{"king_commands", 21}});
  }
  ASSERT_NE(strike, nullptr);
  const std::string text = (*strike)["text"].Text();
  ASSERT_FALSE((*strike)["defeated"].IsNull()) << text;
  const auto& defeated = (*strike)["defeated"].Items();
  EXPECT_EQ(defeated.size(), (*strike)["damages"].Fields().Columns().size())
      << "a strike on members of 1 HP left one standing";
  for (const Value& id : defeated) {
    const std::string line = (*server)["guild_users"].At(id)["label"].Text() + "は気絶した！";
    EXPECT_NE(text.find("\n" + line), std::string::npos) << text;
  }
  EXPECT_FALSE(text.ends_with("\n")) << text;
}

TEST_F(KingRoutesTest, TheGuildsMatesFightTheKingOnTheClockAndTheGuildHearsOfIt) {
  Open("king_vuvevu");
  server->StepActors();
  const Row push = LastPush();
  ASSERT_FALSE(push["logs"].IsNull());
  const Value log = push["logs"].Items().back();
  EXPECT_NE(log["user_id"], kMe);
  EXPECT_EQ(log["king_id"], 1);
  EXPECT_LT(push["enemy_king"]["barrier_hp"].Int(), 12000);
  // The king strikes back on its own clock, in a row that its own dragon names and pictures.
  const Row* strike = (*server)["guild_battle_logs"].FindBy({{"king_commands", 20}});
  if (!strike) strike = (*server)["guild_battle_logs"].FindBy({{"king_commands", 21}});
  ASSERT_NE(strike, nullptr);
  EXPECT_EQ((*strike)["card_id"], (*server)["kings"].At(1)["beast_id"]);
}

// The mates pay for their own skills from their AP, which the king gives back to them as to the player, never past
// the term's ceiling.
TEST_F(KingRoutesTest, TheMatesSpendTheirApOnTheirOwnSkillsAndHaveItBack) {
  Open("king_vuvevu");
  std::set<std::int64_t> seen;
  for (int step = 0; step < 60; ++step) {
    server->StepActors();
    for (const Row& seat : (*server)["guild_battle_members"].All()) {
      if (seat["user_id"].Int() == kMe) continue;
      EXPECT_GE(seat["ap"].Int(), 0);
      EXPECT_LE(seat["ap"].Int(), 120);
      seen.insert(seat["ap"].Int());
    }
    if (step == 30) server->SetNow(server->World().Now() + 120);
  }
  EXPECT_GT(seen.size(), 3u) << "the mates' AP stands still";
  int own = 0;
  for (const Row& log : (*server)["guild_battle_logs"].All()) {
    const Row* skill = log["skill_id"].IsNull() ? nullptr : (*server)["skills"].Find(log["skill_id"]);
    own += skill && log["user_id"].Int() != kMe && (*skill)["ap"].Int() > 0 ? 1 : 0;
  }
  EXPECT_GT(own, 0) << "no mate used a skill of his own";
  // The world acts for the mates, never for the player.
  const Row& match = (*server)["guild_battle_matches"].At(
      (*server)["guild_battle_members"].AtBy({{"user_id", kMe}})["guild_battle_match_id"]);
  const Rows logs = (*server)["guild_battle_logs"].Where(
      {{"guild_battle_id", match["guild_battle_id"]}, {"guild_id", match["guild_id"]}});
  EXPECT_GT(logs.size(), 10u);
  for (const Row& log : logs) {
    if (!log["skill_id"].IsNull()) EXPECT_NE(log["user_id"], kMe) << log["text"];
  }
}

// The line-up is drawn when the battle starts: a mate whom the master expels in the middle of it keeps the seat.
TEST_F(KingRoutesTest, AMateWhoLeavesTheGuildMidBattleKeepsTheSeatAndTheBattleGoesOn) {
  for (const char* scenario : {"king_vuvevu", "king_atlas"}) {
    Open(scenario);
    const Row& mate = (*server)["guild_battle_members"].AtBy({{"index", 1}});
    const std::string mateId = std::to_string(mate["user_id"].Int());
    ASSERT_TRUE(client->Post("my_guilds/expel", {{"target_user_id", mateId}})["_errors"].IsNull()) << scenario;
    const Value again = client->Post("guild_battles/init");
    ASSERT_TRUE(again["_errors"].IsNull()) << scenario << ": " << again;
    EXPECT_EQ(again["guild_battle"]["users_count"], entry["guild_battle"]["users_count"]) << scenario;
    for (int step = 0; step < 5; ++step) server->StepActors();
    EXPECT_TRUE(ActNow(kDefaultAttack)["_errors"].IsNull()) << scenario;
  }
}

TEST_F(KingRoutesTest, AnActionAfterSomeMinutesBringsBackTheKingsAmountForEachIntervalPassed) {
  Open("king_vuvevu");
  server->Me()["ap"] = 0;
  server->SetNow(server->World().Now() + 150);
  Act(kDefaultAttack, "Default");
  EXPECT_EQ(server->Me()["ap"], 10);
  // The half interval left over counts towards the next recovery.
  server->SetNow(server->World().Now() + 30);
  Act(kDefaultAttack, "Default");
  EXPECT_EQ(server->Me()["ap"], 15);
  // Up to the term's ceiling, above the player's own.
  server->Me()["ap"] = 118;
  server->SetNow(server->World().Now() + 60);
  Act(kDefaultAttack, "Default");
  EXPECT_EQ(server->Me()["ap"], 120);
  // The client counts its next recovery from the moment the status gives.
  const Value status = Act(kDefaultAttack, "Default")["status"];  // at the moment of the last recovery
  EXPECT_EQ(status["ap_recovered_at_0"], server->World().Now());
}

TEST_F(KingRoutesTest, AFiredDragonBreakHitsTheKingOnceInTheRowOfItsFiring) {
  Open("king_vuvevu");
  const Value boot = client->Post("guild_battles/action_king", {{"kind", "heart"}, {"heart_id", "1"}});
  ASSERT_TRUE(boot["_errors"].IsNull()) << boot;
  server->SetNow(server->World().Now() + 61);
  client->Post("guild_battles/init");
  client->Post("guild_battles/init");
  const Row fired = server->World()["guild_battle_logs"].AtBy({{"kind", 100}, {"heart_timing", 2}, {"user_id", kMe}});
  const std::int64_t dealt = fired["barrier_damages"][Mine()].Int();
  EXPECT_GT(dealt, 0);
  EXPECT_EQ(King()["barrier_hp"], std::max<std::int64_t>(0, 12000 - dealt));
  // The guild hears of it on its channel, whatever goes out after it.
  bool told = false;
  const std::string secret = (*server)["guilds"].At(1)["secret"].Text();
  for (const Push& push : server->World().Outbox()) {
    if (push.channel != secret) continue;
    for (const Value& log : push.message["logs"].Items()) told |= log["heart_timing"] == 2;
  }
  EXPECT_TRUE(told);
}

// A dragon break against a king waits the king's time for it, which the break's window shows, strikes once and is
// over: it has no time of effect after, and a mate's break may follow at once. A break that ran on for the guild
// battle's wait and effect (90 and 180 s) refused every other as 「ほかのドラゴンブレイクが発動中です。」 while the
// window offered 発動する.
TEST_F(KingRoutesTest, ADragonBreakAgainstAKingIsOverOnceItHasStruck) {
  for (const char* world : {"king_vuvevu", "king_atlas"}) {
    SCOPED_TRACE(world);
    Open(world);
    const Value boot = client->Post("guild_battles/action_king", {{"kind", "heart"}, {"heart_id", "6"}});
    ASSERT_TRUE(boot["_errors"].IsNull()) << boot;
    const Row& match = (*server)["guild_battle_matches"].At(
        (*server)["guild_battle_members"].AtBy({{"user_id", kMe}})["guild_battle_match_id"]);
    EXPECT_EQ(match["heart_latency_secs"], 30);
    EXPECT_EQ(match["heart_reaction_secs"], 0);
    server->SetNow(server->World().Now() + 31);
    client->Post("guild_battles/init");
    EXPECT_EQ(match["_heart_fired"], true);
    EXPECT_EQ(match["_heart_finished"], true) << "the break runs on after its strike";
  }
}

TEST_F(KingRoutesTest, TheHeroStrikesOnceInTenMinutes) {
  Open("king_atlas");
  const Value hero = client->Post("guild_battles/action_king", {{"kind", "special"}});
  ASSERT_TRUE(hero["_errors"].IsNull()) << hero;
  EXPECT_EQ(hero["log"]["kind"], 300);
  EXPECT_EQ(hero["log"]["special_id"], 1);
  EXPECT_EQ(hero["enemy_king"]["battle_phase"], 2);  // the hero knocks out every meteor
  EXPECT_FALSE(hero["enemy_king"]["special_invoked_at"].IsNull());
  EXPECT_FALSE(client->Post("guild_battles/action_king", {{"kind", "special"}})["_errors"].IsNull());

  // Then every member's next three skills cost nothing.
  EXPECT_EQ(hero["status"]["free_skill_count_0"], 3);
  server->Me()["ap"] = 0;
  const Value free = ActNow(kFireSlash);
  ASSERT_TRUE(free["_errors"].IsNull()) << free;
  EXPECT_EQ(free["status"]["free_skill_count_0"], 2);
  EXPECT_EQ(server->Me()["ap"], 0);
  // Each skill used meanwhile is one of the three, one that costs nothing anyway too, as the count tells the player.
  const Value plain = ActNow(kDefaultAttack);
  ASSERT_TRUE(plain["_errors"].IsNull()) << plain;
  EXPECT_EQ(plain["status"]["free_skill_count_0"], 1);
  // The third gift is the last: the skill after it is paid for.
  ASSERT_TRUE(ActNow("103")["_errors"].IsNull());
  EXPECT_EQ(server->Me()["ap"], 0);
  server->Me()["ap"] = 30;
  (*server)["user_deck_skills"].AtBy({{"user_deck_id", 1}, {"skill_id", 103}, {"line", 1}})["usable_num"] = 1;
  const Value paid = ActNow("103");
  ASSERT_TRUE(paid["_errors"].IsNull()) << paid;
  EXPECT_EQ(paid["status"]["free_skill_count_0"], 0);
  EXPECT_EQ(server->Me()["ap"], 18);
  server->SetNow(server->World().Now() + 599);
  EXPECT_FALSE(client->Post("guild_battles/action_king", {{"kind", "special"}})["_errors"].IsNull());
  server->SetNow(server->World().Now() + 1);
  const Value again = client->Post("guild_battles/action_king", {{"kind", "special"}});
  EXPECT_TRUE(again["_errors"].IsNull()) << "ten minutes on, the hero comes again: " << again;
}

TEST_F(KingRoutesTest, ABlowTakesNoMoreThanTheHpLeftAndTheOthersSeeTheHerosStrikeAsItLanded) {
  Open("king_vuvevu");
  King().Set({{"barrier_hp", 0}, {"hp", 700}});
  const Value blow = Act(kFireSlash, "Default");
  ASSERT_TRUE(blow["_errors"].IsNull()) << blow;
  EXPECT_EQ(blow["log"]["damages"][Mine()], 700);
  EXPECT_EQ(blow["enemy_king"]["level"], 2);

  King().Set({{"barrier_hp", 0}, {"hp", 900}});
  const Value hero = client->Post("guild_battles/action_king", {{"kind", "special"}});
  ASSERT_TRUE(hero["_errors"].IsNull()) << hero;
  EXPECT_EQ(hero["log"]["damages"][Mine()], 900);
  EXPECT_EQ(hero["enemy_king"]["special_last_damage"], 900);
}

// Against the second king the others are told what the hero's strike took, as its row says: the barrier's share in
// its guarding phase, and nothing among the meteors, which the strike breaks instead.
TEST_F(KingRoutesTest, TheOthersAreToldWhatTheHerosStrikeTookFromTheSecondKing) {
  Open("king_atlas");
  const Value amongMeteors = client->Post("guild_battles/action_king", {{"kind", "special"}});
  ASSERT_TRUE(amongMeteors["_errors"].IsNull()) << amongMeteors;
  EXPECT_GT(amongMeteors["log"]["meteors"][Mine()].Int(), 0);
  EXPECT_EQ(amongMeteors["enemy_king"]["special_last_damage"], 0) << amongMeteors["log"]["text"];

  King().Set({{"battle_phase", 2}, {"barrier_kind", 1}, {"barrier_hp", 800}, {"special_enabled_at", nullptr}});
  const Value onTheBarrier = client->Post("guild_battles/action_king", {{"kind", "special"}});
  ASSERT_TRUE(onTheBarrier["_errors"].IsNull()) << onTheBarrier;
  EXPECT_EQ(onTheBarrier["log"]["barrier_damages"][Mine()], 800);
  EXPECT_EQ(onTheBarrier["enemy_king"]["special_last_damage"], 800);
}

// Each kind of skill does to the king what it says: every kind of blow strikes it, a backup or a song does not; a heal
// makes the front line's standing members whole, but raises no fainted one and reaches no one behind.
TEST_F(KingRoutesTest, EachKindOfSkillDoesWhatItSays) {
  Open("king_vuvevu");
  const struct {
    const char* name;
    int kind;
    bool strikes;
  } cases[] = {{"Assault", 1, true}, {"Magic", 2, true}, {"Shoot", 5, true}, {"Backup", 4, false}, {"Yell", 6, false}};
  for (const auto& one : cases) {
    // A skill of the player's front line, of each kind in turn.
    (*server)["skills"].At(103)["kind"] = one.kind;
    (*server)["user_deck_skills"].AtBy({{"user_deck_id", 1}, {"skill_id", 103}, {"line", 1}})["usable_num"] = 1;
    server->Me()["ap"] = 100;
    King().Set({{"barrier_hp", 0}, {"hp", 60000}});
    const Value answer = Act("103", "Default", one.name);
    ASSERT_TRUE(answer["_errors"].IsNull()) << one.name << answer;
    EXPECT_EQ(King()["hp"].Int() < 60000, one.strikes) << one.name;
  }

  const Value matchId = (*server)["guild_battle_members"].AtBy({{"user_id", kMe}})["guild_battle_match_id"];
  const auto seat = [&](int index) -> Row& {
    return (*server)["guild_battle_members"].AtBy({{"guild_battle_match_id", matchId}, {"index", index}});
  };
  seat(1)["hp"] = 1;
  seat(2)["hp"] = 0;
  seat(5)["hp"] = 1;
  server->Me()["ap"] = 100;
  ASSERT_TRUE(Act("301", "Default", "Heal")["_errors"].IsNull());
  EXPECT_EQ(seat(1)["hp"], seat(1)["max_hp"]);
  EXPECT_EQ(seat(2)["hp"], 0) << "a fainted member stays down";
  EXPECT_EQ(seat(5)["hp"], 1) << "the back line is out of reach";
}

// Under the rule that puts everyone in front, the king's battle tells the game a front of the whole line-up, and fights
// by it: a heal reaches the last seats, and a member of those seats who has fainted is refused as a front member is.
TEST_F(KingRoutesTest, UnderTheAllFrontRuleTheWholeLineUpStandsInFront) {
  Open("king_vuvevu");
  EXPECT_EQ(entry["guild_battle"]["front_count"], 5);
  const Value matchId = (*server)["guild_battle_members"].AtBy({{"user_id", kMe}})["guild_battle_match_id"];
  const Row& battle = (*server)["guild_battles"].At((*server)["guild_battle_matches"].At(matchId)["guild_battle_id"]);
  (*server)["guild_battle_special_rule_schedules"].Insert(
      {{"date", battle["start_at"]},
       {"guild_battle_schedule_id", battle["guild_battle_schedule_id"]},
       {"guild_battle_special_rule1_id", 1}});
  EXPECT_EQ(client->Post("guild_battles/init")["guild_battle"]["front_count"], 10);

  const auto seat = [&](int index) -> Row& {
    return (*server)["guild_battle_members"].AtBy({{"guild_battle_match_id", matchId}, {"index", index}});
  };
  const int last = static_cast<int>((*server)["guild_battle_members"].Count({{"guild_battle_match_id", matchId}})) - 1;
  ASSERT_GT(last, 5);
  seat(5)["hp"] = 1;
  seat(last)["hp"] = 1;
  server->Me()["ap"] = 100;
  ASSERT_TRUE(Act("301", "Default", "Heal")["_errors"].IsNull());
  EXPECT_EQ(seat(5)["hp"], seat(5)["max_hp"]);
  EXPECT_EQ(seat(last)["hp"], seat(last)["max_hp"]);

  // The player, moved to the last seat, faints there.
  Row& mine = (*server)["guild_battle_members"].AtBy({{"user_id", kMe}});
  seat(last)["index"] = 0;
  mine.Set({{"index", last}, {"hp", 0}});
  const Value heart = client->Post("guild_battles/action_king", {{"kind", "heart"}, {"heart_id", "1"}});
  EXPECT_EQ(heart["_errors"], List{"気絶中のため使用できません。"});
}

// A skill wants its member standing in the front line, where a fainted one can do nothing; one point of HP is
// enough, and in the back line a member casts it fainted or not.
TEST_F(KingRoutesTest, AFaintedMemberInFrontUsesNoSkillAndOneInTheBackStill) {
  Open("king_vuvevu");
  server->Me()["ap"] = 50;
  Row& mine = (*server)["guild_battle_members"].AtBy({{"user_id", kMe}});
  mine["hp"] = 0;
  EXPECT_EQ(Act(kFireSlash, "Default")["_errors"], List{"気絶中のため使用できません。"});
  EXPECT_EQ(server->Me()["ap"], 50);
  EXPECT_EQ(King()["barrier_hp"], 12000);

  mine["hp"] = 1;
  EXPECT_TRUE(Act(kFireSlash, "Default")["_errors"].IsNull());

  const Value matchId = mine["guild_battle_match_id"];
  const std::int64_t back = (*server)["guild_battle_members"].Count({{"guild_battle_match_id", matchId}}) - 1;
  (*server)["guild_battle_members"].AtBy({{"guild_battle_match_id", matchId}, {"index", back}})["index"] = 0;
  mine.Set({{"index", back}, {"hp", 0}});
  server->Me()["ap"] = 50;
  EXPECT_TRUE(Act("601", "Default", "Yell")["_errors"].IsNull());  // a song of 5 AP
  EXPECT_EQ(server->Me()["ap"], 45);
}

TEST_F(KingRoutesTest, MagicCostsTenAPLessAgainstAKing) {
  Open("king_vuvevu");
  server->Me()["ap"] = 50;
  Row& mine = (*server)["guild_battle_members"].AtBy({{"user_id", kMe}});
  ASSERT_EQ(mine["index"], 0);
  ASSERT_TRUE(Act("202", "Default", "Magic")["_errors"].IsNull());  // a spell of 10 AP
  EXPECT_EQ(server->Me()["ap"], 50);
}

TEST_F(KingRoutesTest, WhatTheRulesForbidIsRefusedAndChangesNothing) {
  Open("king_vuvevu");
  server->Me()["ap"] = 5;
  struct Case {
    Pairs form;
    const char* error;
  };
  const Case cases[] = {
      {{{"kind", "Assault"}, {"skill_id", kFireSlash}, {"phase", "Default"}}, "AP不足のため使用できません。"},
      {{{"kind", "Assault"}, {"skill_id", kDefaultAttack}, {"phase", "Later"}}, "フェーズが正しくありません。"},
      {{{"kind", "Kick"}, {"skill_id", kDefaultAttack}, {"phase", "Default"}}, "スキルの種類が正しくありません: Kick"},
      {{{"kind", "Assault"}, {"skill_id", "999999"}, {"phase", "Default"}}, "このスキルは使えません。"},
  };
  for (const Case& one : cases) {
    const Value answer = client->Post("guild_battles/action_king", one.form);
    ASSERT_FALSE(answer["_errors"].IsNull()) << one.error;
    EXPECT_THAT(answer["_errors"].Items().front().Text(), testing::HasSubstr(one.error));
  }
  EXPECT_EQ(server->Me()["ap"], 5);
  EXPECT_EQ(King()["barrier_hp"], 12000);
  // A skill of one use is used up.
  server->Me()["ap"] = 50;
  (*server)["user_deck_skills"].AtBy({{"user_deck_id", 1}, {"skill_id", 103}, {"line", 1}})["usable_num"] = 1;
  ASSERT_TRUE(Act("103", "Default")["_errors"].IsNull());
  EXPECT_EQ(Act("103", "Default")["_errors"], List{"残数0のため使用できません。"});
  // A fainted member calls neither a dragon break, nor a sub break, nor the hero.
  Row& mine = (*server)["guild_battle_members"].AtBy({{"user_id", kMe}});
  mine["hp"] = 0;
  const Value heart = client->Post("guild_battles/action_king", {{"kind", "heart"}, {"heart_id", "1"}});
  EXPECT_EQ(heart["_errors"], List{"気絶中のため使用できません。"});
  King()["special_enabled_at"] = server->World().Now() - 1;
  const Value hero = client->Post("guild_battles/action_king", {{"kind", "special"}});
  EXPECT_EQ(hero["_errors"], List{"気絶中のため使用できません。"});
  EXPECT_TRUE(King()["special_invoked_at"].IsNull()) << "the hero came all the same";
  mine["hp"] = mine["max_hp"];
  ASSERT_TRUE(client->Post("guild_battles/action_king", {{"kind", "heart"}, {"heart_id", "1"}})["_errors"].IsNull());
  mine["hp"] = 0;
  const Value subbreak = client->Post("guild_battles/action_king", {{"kind", "subbreak"}, {"subbreak_id", "1"}});
  EXPECT_EQ(subbreak["_errors"], List{"気絶中のため使用できません。"});
  mine["hp"] = mine["max_hp"];
  // Nor is there a guild to strike with the guild battle's action.
  server->Me()["ap"] = 50;
  const Value against = client->Post("guild_battles/action", {{"kind", "Assault"}, {"skill_id", kFireSlash}});
  ASSERT_FALSE(against["_errors"].IsNull());
  EXPECT_EQ(server->Me()["ap"], 50);
}

TEST_F(KingRoutesTest, AGuildBattleWithoutAKingRefusesTheKingsAction) {
  Open("guild_battle_running");
  EXPECT_FALSE(entry["guild_battle"]["enemy_match"].IsNull());
  EXPECT_TRUE(entry["guild_battle"]["enemy_king"].IsNull());
  EXPECT_FALSE(Act(kDefaultAttack, "Default")["_errors"].IsNull());
}

}  // namespace
}  // namespace olvane::server
