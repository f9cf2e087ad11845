#include "server/guild_battle_sim.h"

#include <gmock/gmock.h>

#include <map>

#include "server/guild_world.h"
#include "server/refusal.h"
#include "tests/support/test_server.h"

namespace olvane::server {
namespace {

// The running battle of the preparation's world: match 11 of the player's guild against match 12.
class GuildBattleSim : public testing::Test {
 protected:
  GuildBattleSim() { server.PauseActors(); }

  World& world() { return server.World(); }
  Row& Match(Id id) { return world()["guild_battle_matches"].At(id); }
  Row& Seat(Id match, int index) { return battle::SeatsOf(world(), Match(match))[index]; }
  const Row& Skill(Id id) { return world()["skills"].At(id); }

  TestServer server{{.scenario = "guild_battle_running"}};
};

TEST_F(GuildBattleSim, EachSideSeatsTenAndDescribesEverySlot) {
  EXPECT_EQ(battle::SeatsOf(world(), Match(11)).size(), 10u);
  EXPECT_EQ(battle::SeatsOf(world(), Match(12)).size(), 10u);
  const Row status = battle::DescribeStatus(world(), Match(11));
  EXPECT_EQ(status["hp_0"].Int(), Seat(11, 0)["hp"].Int());
  EXPECT_EQ(status["max_hp_30"].Int(), 0);
}

TEST_F(GuildBattleSim, AComboGrowsOnlyWhenAnotherMemberCarriesItOn) {
  const Row& first = battle::FireSkill(world(), Match(11), Seat(11, 0), Skill(101));
  const Row& again = battle::FireSkill(world(), Match(11), Seat(11, 0), Skill(101));
  const Row& mate = battle::FireSkill(world(), Match(11), Seat(11, 1), Skill(101));
  EXPECT_EQ(first["combos"].Int(), 1);
  EXPECT_EQ(again["combos"].Int(), 1);
  EXPECT_EQ(mate["combos"].Int(), 2);
  EXPECT_TRUE(mate["display_combo"].Bool());
  world().SetNow(world().Now() + battle::kComboSeconds + 1);
  EXPECT_EQ(battle::FireSkill(world(), Match(11), Seat(11, 1), Skill(101))["combos"].Int(), 1);
  // The battle's result keeps the longest chain, not the running count that started again.
  EXPECT_EQ(Match(11)["max_assault_combo"].Int(), 2);
}

TEST_F(GuildBattleSim, AStunnedMemberStandsUpAMinuteLaterAndPointsCountTheDamage) {
  Row& target = Seat(12, 0);
  target["hp"] = 1;
  for (int seat = 1; seat < 5; ++seat) Seat(12, seat)["hp"] = 0;
  const std::int64_t before = Match(11)["battle_p"].Int();
  const Row& log = battle::FireSkill(world(), Match(11), Seat(11, 0), Skill(101));
  EXPECT_EQ(target["hp"].Int(), 0);
  EXPECT_THAT(log["defeated"].Items(), testing::ElementsAre(target["guild_user_id"]));
  EXPECT_EQ(Match(11)["battle_p"].Int() - before, log["damages"][target["guild_user_id"].Text()].Int());
  battle::Advance(world(), Match(12), world().Now() + battle::kReviveSeconds - 1);
  EXPECT_EQ(target["hp"].Int(), 0);
  const std::size_t logsBefore = world()["guild_battle_logs"].All().size();
  battle::Advance(world(), Match(12), world().Now() + battle::kReviveSeconds);
  EXPECT_EQ(target["hp"].Int(), target["max_hp"].Int() / 2);
  // Getting up by oneself is a row of the log of its own, so that nobody stands up unexplained.
  const Rows logs = world()["guild_battle_logs"].All();
  ASSERT_EQ(logs.size(), logsBefore + 1);
  const Row& revival = logs.back();
  EXPECT_EQ(revival["user_id"], target["user_id"]);
  EXPECT_EQ(revival["short_text"].Text(),
            world()["guild_users"].At(target["guild_user_id"])["label"].Text() + "が気絶から立ち上がった！");
}

TEST_F(GuildBattleSim, AnAttackOnAStunnedFrontLineStrikesNoOneBehindIt) {
  for (int seat = 0; seat < battle::kFrontCount; ++seat) Seat(12, seat)["hp"] = 0;
  const std::int64_t before = Match(11)["battle_p"].Int();
  // A skill that reaches the whole line, so that any standing member it could reach would be struck.
  const Row& log = battle::FireSkill(world(), Match(11), Seat(11, 0), Skill(106));
  EXPECT_TRUE(log["damages"].IsNull());
  for (int seat = battle::kFrontCount; seat < 10; ++seat) EXPECT_EQ(Seat(12, seat)["hp"], Seat(12, seat)["max_hp"]);
  EXPECT_GT(Match(11)["battle_p"].Int(), before);
}

// Under the rule that puts everyone in front, each side's whole line-up stands in front, as the answers tell the game:
// a blow for the whole row strikes the member in the last seat as well.
TEST_F(GuildBattleSim, UnderTheAllFrontRuleEveryMemberStandsInFront) {
  EXPECT_EQ(battle::FrontCountOf(world(), Match(11)), battle::kFrontCount);
  world()["guild_battle_special_rule_schedules"].At(1)["guild_battle_special_rule1_id"] = 1;
  EXPECT_EQ(battle::FrontCountOf(world(), Match(11)), 10);
  EXPECT_TRUE(battle::IsFrontSeat(world(), Seat(12, 9)));
  battle::FireSkill(world(), Match(11), Seat(11, 0), Skill(106));
  for (int seat = 0; seat < 10; ++seat) EXPECT_LT(Seat(12, seat)["hp"].Int(), Seat(12, seat)["max_hp"].Int()) << seat;
}

TEST_F(GuildBattleSim, ADragonBreakWaitsTakesASubBreakFiresOnceAndIsNotInvokedTwice) {
  const Row& boot = battle::InvokeHeart(world(), Match(11), Seat(11, 0), 1);
  EXPECT_EQ(boot["heart_timing"].Int(), 1);
  EXPECT_THROW(battle::InvokeHeart(world(), Match(11), Seat(11, 1), 1), Refusal);
  // The member who called the break may add a sub break to it as well as a mate; a second one is refused.
  battle::InvokeSubbreak(world(), Match(11), Seat(11, 0), 1);
  EXPECT_FALSE(Match(11)["subbreak_id"].IsNull());
  EXPECT_THROW(battle::InvokeSubbreak(world(), Match(11), Seat(11, 1), 1), Refusal);
  const std::int64_t latency = Match(11)["heart_latency_secs"].Int();
  const auto fires = [&] {
    return world()["guild_battle_logs"].Count(
        {{"guild_battle_id", Match(11)["guild_battle_id"]}, {"heart_timing", 2}, {"guild_id", 1}});
  };
  battle::Advance(world(), Match(11), Match(11)["heart_start_at"].Int() + latency - 1);
  EXPECT_EQ(fires(), 0);
  battle::Advance(world(), Match(11), Match(11)["heart_start_at"].Int() + latency);
  battle::Advance(world(), Match(11), Match(11)["heart_start_at"].Int() + latency + 5);
  EXPECT_EQ(fires(), 1);
  EXPECT_THROW(battle::InvokeHeart(world(), Match(11), Seat(11, 0), 1), Refusal);
}

// The last moment to add a sub break is as many seconds before the break as the battle's popup says: 15 under the
// day's rule that halves the waits, else 30, whatever the break's own wait.
TEST_F(GuildBattleSim, ASubBreakCanJoinUntilTheSecondsBeforeTheBreakThatTheRuleOfTheDayGives) {
  int seat = 0;
  // Today's battle halves the waits; then a day without the rule.
  for (const bool halved : {true, false}) {
    if (!halved) world()["guild_battle_special_rule_schedules"].At(1)["guild_battle_special_rule2_id"] = nullptr;
    for (const Id heart : {1, 3, 4}) {
      Match(11).Set({{"_heart_finished", true}});
      battle::InvokeHeart(world(), Match(11), Seat(11, seat++), heart);
      const std::int64_t reactsAt = Match(11)["heart_start_at"].Int() + Match(11)["heart_latency_secs"].Int();
      EXPECT_EQ(reactsAt - Match(11)["subbreak_limit_at"].Int(), halved ? 15 : 30)
          << "break " << heart << (halved ? " under the rule" : "");
    }
  }
}

// The line that a fired break leaves in the log reads whole, for a break that strikes and for one that heals.
TEST_F(GuildBattleSim, AFiredBreaksLogLineReadsWhole) {
  const auto whole = [](const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
      const auto lead = static_cast<unsigned char>(text[at]);
      const std::size_t length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
      if (length == 0 || at + length > text.size()) return false;
      for (std::size_t next = 1; next < length; ++next) {
        if ((static_cast<unsigned char>(text[at + next]) & 0xc0) != 0x80) return false;
      }
      at += length;
    }
    return true;
  };
  for (const Id heart : {1, 2}) {
    Match(11).Set({{"_heart_finished", true}});
    battle::InvokeHeart(world(), Match(11), Seat(11, static_cast<int>(heart)), heart);
    battle::Advance(world(), Match(11), Match(11)["heart_start_at"].Int() + Match(11)["heart_latency_secs"].Int());
    const Rows fired = world()["guild_battle_logs"].Where({{"heart_timing", 2}, {"guild_id", 1}, {"heart_id", heart}});
    ASSERT_EQ(fired.size(), 1u) << heart;
    const std::string text = fired.at(0).get()["text"].Text();
    EXPECT_TRUE(whole(text)) << heart << ": " << text;
    EXPECT_FALSE(text.ends_with("\n")) << heart;
    if (world()["hearts"].At(heart)["attack_kind"].Int() == 0)
      EXPECT_EQ(text, world()["hearts"].At(heart)["flavor_text_fire"].Text());
  }
}

// A crowd member may call any break, though no dragon of theirs holds it; the one shown then is one that could.
TEST_F(GuildBattleSim, ABreakCalledWithoutItsDragonNamesOneThatHoldsIt) {
  const auto caller = [&](Id heart) -> Row& {
    for (int index = 0;; ++index) {
      Row& seat = Seat(12, index);
      if (!seat["_hearted"].Bool() &&
          !world()["user_beast_hearts"].FindBy({{"user_id", seat["user_id"]}, {"heart_id", heart}}))
        return seat;
    }
  };
  battle::InvokeHeart(world(), Match(12), caller(1), 1);
  EXPECT_EQ(Match(12)["heart_boot_beast_id"], (*world()["beast_hearts"].FindBy({{"heart_id", 1}}))["beast_id"]);
  // One that only a limit break gives: the last form of that line.
  Match(12)["_heart_finished"] = true;
  battle::InvokeHeart(world(), Match(12), caller(8), 8);
  const Row& line = *world()["beast_limitbreak_hearts"].FindBy({{"heart_id", 8}});
  const Row& dragon = world()["beasts"].At(Match(12)["heart_boot_beast_id"]);
  EXPECT_EQ(dragon["evol_origin"], line["evol_origin"]);
  EXPECT_TRUE(dragon["next_beast_id"].IsNull());
}

TEST_F(GuildBattleSim, AMemberWhoLeavesMidBattleKeepsTheSeatButIsNoLongerActedFor) {
  const Value leaver = Seat(11, 0)["guild_user_id"];
  const std::string name = world()["guild_users"].At(leaver)["label"].Text();
  RemoveMember(world(), world()["guild_users"].At(leaver));
  // The enemy strikes the one left standing in front, who is still named.
  for (int seat = 1; seat < 5; ++seat) Seat(11, seat)["hp"] = 0;
  EXPECT_THAT(battle::FireSkill(world(), Match(12), Seat(12, 0), Skill(101))["text"].Text(), testing::HasSubstr(name));
  const Row lists = battle::DescribeMemberLists(world(), Match(11), 1);
  const List& allies = lists["users"]["ally"].Items();
  ASSERT_EQ(allies.size(), 10u);
  EXPECT_EQ(allies.front()["label"].Text(), name);
  for (int step = 0; step < 100; ++step) server.StepActors();
  EXPECT_GT(world()["guild_battle_logs"].Count({{"guild_id", 1}}), 0);
  EXPECT_EQ(world()["guild_battle_logs"].Count({{"_guild_user_id", leaver}}), 0);
}

// A break that strengthens its side's physical blows does so while its effect lasts, as its text says; its firing
// struck the enemy and nothing changed after. Its magic stays as it was, and so do the blows under a break that
// strengthens nothing.
TEST_F(GuildBattleSim, AStrengtheningBreakRaisesThePhysicalBlowsWhileItLasts) {
  const auto dealt = [&](std::int64_t skill) {
    std::int64_t total = 0;
    for (int blow = 0; blow < 30; ++blow) {
      for (int seat = 0; seat < 5; ++seat) Seat(12, seat)["hp"] = Seat(12, seat)["max_hp"];
      for (const auto& [who, hit] :
           battle::FireSkill(world(), Match(11), Seat(11, 0), Skill(skill))["damages"].Fields().Columns()) {
        total += hit.Int();
      }
    }
    return total;
  };
  const std::int64_t plain = dealt(101);
  const std::int64_t plainMagic = dealt(201);
  Match(11).Set({{"heart_id", 6}, {"_heart_fired", true}, {"_heart_finished", false}});
  EXPECT_GT(dealt(101), plain * 115 / 100);
  EXPECT_LT(dealt(201), plainMagic * 115 / 100) << "a physical break leaves the magic";
  EXPECT_GT(dealt(201), plainMagic * 85 / 100);
  Match(11)["_heart_finished"] = true;
  EXPECT_LT(dealt(101), plain * 115 / 100);
  Match(11).Set({{"heart_id", 1}, {"_heart_finished", false}});
  const std::int64_t unstrengthened = dealt(101);
  EXPECT_LT(unstrengthened, plain * 115 / 100) << "a break of no strengthening";
  EXPECT_GT(unstrengthened, plain * 85 / 100);
}

// A heal says what each mate gained, and says of one already at full HP that it is full rather than that it gained 0.
TEST_F(GuildBattleSim, AHealOnAFullLineSaysTheMatesAreFull) {
  for (int seat = 0; seat < battle::kFrontCount; ++seat) Seat(11, seat)["hp"] = Seat(11, seat)["max_hp"];
  const std::string full = battle::FireSkill(world(), Match(11), Seat(11, 0), Skill(301))["text"].Text();
  EXPECT_THAT(full, testing::HasSubstr("のHPは満タンだ！"));
  EXPECT_THAT(full, testing::Not(testing::HasSubstr("0回復")));
  Seat(11, 2)["hp"] = Seat(11, 2)["max_hp"].Int() - 100;
  const std::string hurt = battle::FireSkill(world(), Match(11), Seat(11, 0), Skill(301))["text"].Text();
  EXPECT_THAT(hurt, testing::HasSubstr("のHPが100回復！"));
}

// The call that raises the fainted, made with none fainted, lends its strength and says that it found none.
TEST_F(GuildBattleSim, ACallToRaiseTheFaintedWithNoneFaintedSaysSo) {
  for (int seat = 0; seat < battle::kFrontCount; ++seat) Seat(11, seat)["hp"] = Seat(11, seat)["max_hp"];
  const Row& log = battle::FireSkill(world(), Match(11), Seat(11, 5), Skill(402));
  EXPECT_FALSE(log["revival"].Bool());
  EXPECT_THAT(log["text"].Text(), testing::StartsWith("気絶した味方はいなかった。\n"));
}

// A heal that raises a fainted member leaves it standing as a revival does, at half its HP at least, and not at the
// heal's few thousand, which the next blow took again.
TEST_F(GuildBattleSim, AHealThatRaisesAFaintedMemberLeavesItHalfItsHp) {
  for (int seat = 0; seat < 5; ++seat) Seat(11, seat)["hp"] = Seat(11, seat)["max_hp"];
  Row& fainted = Seat(11, 2);
  fainted["hp"] = 0;
  const Row& log = battle::FireSkill(world(), Match(11), Seat(11, 0), Skill(301));
  EXPECT_TRUE(log["revival"].Bool());
  EXPECT_THAT(log["short_text"].Text(), testing::EndsWith("が立ち上がった！")) << "a folded row says who got up";
  EXPECT_EQ(fainted["hp"].Int(), fainted["max_hp"].Int() / 2);
  EXPECT_EQ(log["recovers"][fainted["guild_user_id"].Text()].Int(), fainted["max_hp"].Int() / 2);
  // A wounded member standing is healed by the heal's own amount.
  fainted["hp"] = 1;
  battle::FireSkill(world(), Match(11), Seat(11, 0), Skill(301));
  EXPECT_GT(fainted["hp"].Int(), 1);
  EXPECT_LT(fainted["hp"].Int(), fainted["max_hp"].Int() / 2);
}

// The log's lines are shown as colour mark-up, and a name in them is as a player typed it.
TEST_F(GuildBattleSim, ANameInALogLineStartsNoColour) {
  for (int seat = 1; seat < 5; ++seat) Seat(11, seat)["hp"] = 0;
  battle::MemberOf(world(), Seat(11, 0))["label"] = "[00000000]ネ[-]コ";
  const std::string text = battle::FireSkill(world(), Match(12), Seat(12, 0), Skill(101))["text"].Text();
  EXPECT_THAT(text, testing::HasSubstr("[[]00000000]ネ[[]-]コに"));
}

// Thirteen minutes of a battle between the two guilds, with the player in front: the enemy strikes them now and then,
// as it strikes every member, but they stand for most of it and are not struck down at every revival.
TEST(GuildBattlePace, APlayerInFrontStandsMostOfTheBattleAndFaintsOnlyNowAndThen) {
  TestServer server{{.scenario = "guild_battle_running"}};
  World& world = server.World();
  const auto seat = [&]() -> Row& { return *battle::SeatOf(world, world["guild_battle_matches"].At(11), 1); };
  ASSERT_LT(seat()["index"].Int(), battle::kFrontCount);
  seat()["_real"] = true;
  constexpr int kSeconds = 13 * 60;
  int standing = 0;
  int faints = 0;
  bool wasStanding = true;
  for (int second = 1; second <= kSeconds; ++second) {
    server.SetNow(TestServer::START + second);
    const bool stands = seat()["hp"].Int() > 0;
    standing += stands ? 1 : 0;
    faints += wasStanding && !stands ? 1 : 0;
    wasStanding = stands;
  }
  EXPECT_GE(standing, kSeconds * 3 / 4) << faints << " faints";
  EXPECT_LE(faints, 3);
  EXPECT_GT(world["guild_battle_logs"].Count({{"guild_id", 2}}), 30) << "the enemy keeps fighting";
}

// The mates pay for their skills from their own AP, as the member list shows it: none keeps the AP he began with,
// none goes below nothing, and none spends more than he began with and the one heal of it he has in a battle. Now and
// then one of them calls a dragon break.
TEST(GuildBattlePace, TheMatesSpendTheirOwnAp) {
  TestServer server{{.scenario = "guild_battle_running"}};
  World& world = server.World();
  std::map<std::int64_t, std::int64_t> began;
  for (const Row& seat : battle::SeatsOf(world, world["guild_battle_matches"].At(11)))
    began[seat.Id()] = seat["ap"].Int();
  for (int second = 1; second <= 10 * 60; ++second) server.SetNow(TestServer::START + second);
  int spent = 0;
  for (const Row& seat : battle::SeatsOf(world, world["guild_battle_matches"].At(11))) {
    if (!battle::IsPlayedByWorld(world, seat)) continue;
    EXPECT_GE(seat["ap"].Int(), 0);
    EXPECT_LE(seat["total_used_ap"].Int(), began[seat.Id()] + 80) << seat["user_id"];
    spent += seat["ap"].Int() < battle::kMaxAp ? 1 : 0;
  }
  EXPECT_GE(spent, 5);
  const Rows called = world["guild_battle_logs"].Where({{"kind", battle::kKindHeart}, {"heart_timing", 1}});
  EXPECT_FALSE(called.Filter([](const Row& log) { return log["created_at"].Int() > TestServer::START; }).empty());
}

// The loss time is played on: the members keep acting, so the scores still move until it ends.
TEST(GuildBattlePace, TheMembersPlayOnThroughTheLossTime) {
  TestServer server{{.scenario = "guild_battle_running"}};
  World& world = server.World();
  const Row& battle = world["guild_battles"].At(world["guild_battle_matches"].At(11)["guild_battle_id"]);
  const std::int64_t end = battle["end_at"].Int();
  const std::int64_t lossTime = battle["loss_time"].Int();
  ASSERT_GT(lossTime, 10);
  server.SetNow(static_cast<double>(end));
  const auto scores = [&] {
    return world["guild_battle_matches"].At(11)["battle_p"].Int() +
           world["guild_battle_matches"].At(12)["battle_p"].Int();
  };
  const std::int64_t atTheEnd = scores();
  for (std::int64_t second = 1; second < lossTime; ++second) server.SetNow(static_cast<double>(end + second));
  EXPECT_GT(scores(), atTheEnd);
}

// A mate who has put the game down neither acts nor talks: in a world where every mate rests, neither guild's points
// move and the chat stays still, where the mates of a running battle do both.
TEST(GuildBattlePace, AMateWhoHasPutTheGameDownNeitherActsNorTalks) {
  for (const bool resting : {false, true}) {
    TestServer server{{.scenario = resting ? "guild_battle_draw" : "guild_battle_running"}};
    World& world = server.World();
    const auto scores = [&] {
      return std::pair(world["guild_battle_matches"].At(11)["battle_p"].Int(),
                       world["guild_battle_matches"].At(12)["battle_p"].Int());
    };
    const auto before = scores();
    const std::size_t lines = world["guild_messages"].All().size();
    for (int second = 1; second <= 100; ++second) server.SetNow(TestServer::START + second);
    EXPECT_EQ(scores() == before, resting) << resting;
    EXPECT_EQ(world["guild_messages"].All().size() == lines, resting) << resting;
  }
}

// A whole battle played to its result, with a break of each guild's that strikes a front line of the fainting, called
// by a member of the back line, who deals no blow: gives the battle.
Id PlayABattleWithABreakOnEachSide(TestServer& server) {
  World& world = server.World();
  const Id battleId = world["guild_battle_matches"].At(11)["guild_battle_id"].Int();
  const Row& battle = world["guild_battles"].At(battleId);
  const std::int64_t end = battle["end_at"].Int() + battle["loss_time"].Int();
  for (const Id side : {11, 12}) {
    Row& match = world["guild_battle_matches"].At(side);
    Row& enemy = *battle::EnemyMatchOf(world, match);
    for (Row& seat : battle::SeatsOf(world, enemy)) {
      if (battle::IsFrontSeat(world, seat)) seat["hp"] = 1;
    }
    match["_heart_finished"] = true;
    battle::InvokeHeart(world, match, battle::SeatsOf(world, match)[side == 11 ? 2 : 3], 1);
    battle::Advance(world, match, match["heart_start_at"].Int() + match["heart_latency_secs"].Int());
  }
  for (std::int64_t at = server.World().Now() + 1; at <= end + 1; ++at) server.SetNow(static_cast<double>(at));
  return battleId;
}

// The faints that the result counts, the guild's and each member's, are those that its log tells of, the break's among
// them (a break that struck five down left a count of 3 beside five fainted members).
TEST(GuildBattlePace, TheResultCountsEveryFaintThatTheLogTellsOf) {
  TestServer server{{.scenario = "guild_battle_running"}};
  const Id battleId = PlayABattleWithABreakOnEachSide(server);
  World& world = server.World();
  const auto faints = [&](const Value& guild, const Value& user) {
    std::int64_t count = 0;
    for (const Row& log : world["guild_battle_logs"].Where({{"guild_battle_id", battleId}, {"guild_id", guild}})) {
      if (!log["defeated"].IsNull() && (user.IsNull() || log["user_id"] == user))
        count += std::ssize(log["defeated"].Items());
    }
    return count;
  };
  for (const Row& history : world["guild_battle_histories"].Where({{"guild_battle_id", battleId}})) {
    const std::int64_t told = faints(history["guild_id"], nullptr);
    EXPECT_GE(told, battle::kFrontCount) << "the break struck the whole line down";
    EXPECT_EQ(history["stun_count"].Int(), told) << "guild " << history["guild_id"];
    for (const Row& member : world["user_guild_battle_histories"].Where({{"guild_battle_history_id", history.Id()}})) {
      EXPECT_EQ(member["given_stun_count"].Int(), faints(history["guild_id"], member["user_id"]))
          << "user " << member["user_id"];
    }
  }
  EXPECT_EQ(world["guild_battle_histories"].Count({{"guild_battle_id", battleId}}), 2);
}

// The damage that the result gives each member, in all and at best, and the guild's best, is what the log keeps of
// each of his blows and breaks, and what each struck is the damage it names beside each member struck: a break's
// damage counts for the member who called it (its faints did, its damage did not). The longest combos are the highest
// counts that the guild's rows of their kind name.
TEST(GuildBattlePace, TheResultCountsTheDamageAndCombosThatTheLogTellsOf) {
  TestServer server{{.scenario = "guild_battle_running"}};
  const Id battleId = PlayABattleWithABreakOnEachSide(server);
  World& world = server.World();
  for (const Row& history : world["guild_battle_histories"].Where({{"guild_battle_id", battleId}})) {
    const Rows logs =
        world["guild_battle_logs"].Where({{"guild_battle_id", battleId}, {"guild_id", history["guild_id"]}});
    std::map<std::int64_t, std::int64_t> dealt, best;
    std::map<std::int64_t, std::int64_t> longest;
    std::int64_t breaks = 0;
    for (const Row& log : logs) {
      if (!log["combos"].IsNull())
        longest[log["kind"].Int()] = std::max(longest[log["kind"].Int()], log["combos"].Int());
      if (log["_dealt"].IsNull()) continue;
      std::int64_t named = 0;
      if (!log["damages"].IsNull()) {
        for (const auto& [who, amount] : log["damages"].Fields().Columns()) named += amount.Int();
        EXPECT_EQ(log["_dealt"].Int(), named) << "log " << log.Id();
      }
      const std::int64_t user = log["user_id"].Int();
      dealt[user] += log["_dealt"].Int();
      best[user] = std::max(best[user], log["_dealt"].Int());
      if (log["kind"].Int() == battle::kKindHeart) breaks += log["_dealt"].Int();
    }
    EXPECT_GT(breaks, 0) << "the break struck the front line, guild " << history["guild_id"];
    std::int64_t guildBest = 0;
    for (const Row& member : world["user_guild_battle_histories"].Where({{"guild_battle_history_id", history.Id()}})) {
      const std::int64_t user = member["user_id"].Int();
      EXPECT_EQ(member["given_damage"].Int(), dealt[user]) << "user " << user;
      EXPECT_EQ(member["max_damage"].Int(), best[user]) << "user " << user;
      guildBest = std::max(guildBest, best[user]);
    }
    EXPECT_EQ(history["max_damage"].Int(), guildBest);
    EXPECT_EQ(history["max_assault_combo"].Int(), longest[battle::kKindAssault]);
    EXPECT_EQ(history["max_yell_combo"].Int(), longest[battle::kKindYell]);
    EXPECT_GT(history["max_yell_combo"].Int(), 1) << "the back line cheered in chains";
  }
}

}  // namespace
}  // namespace olvane::server
