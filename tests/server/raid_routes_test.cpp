/*
 * Plays the raid event's routes against an in-process test server and checks both the answers and
 * the server's tables. A test summons or finds a boss, posts attacks under the battle's id, then
 * reads the changed rows, the message on the battle's channel, or the result that pays the
 * members. The tables are shared state: tests write to them directly to set up RP, orbs, hit
 * points and times, and the next request works from those values. The other players' actors are
 * paused by default, so the state moves only when a test posts, steps them or lets them run.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "server/codec.h"
#include "server/rewards.h"
#include "tests/server/plain_client.h"

namespace olvane::server {
namespace {

class RaidRoutesTest : public testing::Test {
 protected:
  // With the actors running, supporters could join or strike between two requests, and the exact
  // hp, RP and member counts below would no longer hold.
  void SetUp() override { server.PauseActors(); }

  Row& MyRaid() { return server["user_raids"].At(1); }
  // Three orbs of each colour are enough for one summon. A summon spends them, so a test that
  // summons twice has to fill them twice.
  void FillOrbs() {
    MyRaid().Set({{"raid_orb_red", 3}, {"raid_orb_yellow", 3}, {"raid_orb_green", 3}, {"raid_orb_blue", 3}});
  }
  Value Summon() { return client.Post("raid_event/summon", {{"reference_atk_dfn_sum", "95101"}}); }
  // Kind 1 is the default attack and kind 2 the full attack; other kinds are refused. Each powder
  // adds RP before the attack's cost is taken.
  Value Attack(const Value& battleId, int kind = 1, int powder = 0) {
    return client.Post("raid_event/attack", {{"raid_battle_id", battleId.Text()},
                                             {"attack_skill", std::to_string(kind)},
                                             {"use_powder_count", std::to_string(powder)},
                                             {"dummy_param_token", "0.5"}});
  }
  Value Result(const Value& battleId) {
    return client.Post("raid_event/result", {{"raid_battle_id", battleId.Text()}});
  }
  // Each call takes the next message of the battle's channel, so messages have to be read in the
  // order they were sent. Any status but 200 gives a null Value, which tests can check for.
  Value Push(const std::string& secret) {
    const PlainClient::Response response = client.Get("sub/" + secret);
    return response.status == 200 ? FromMessagePack(response.body) : Value();
  }
  // A refusal is recognised by the `_errors` field of the answer's body, not by an HTTP status.
  static bool IsRefused(const Value& answer) { return !answer["_errors"].IsNull(); }

  // Must stay above `client`: members are built in the order of declaration, and the client is
  // built on a server that already exists.
  TestServer server{{.scenario = "raid"}};
  PlainClient client{server};
};

TEST_F(RaidRoutesTest, TheOrbsOfTheFieldSummonABossWhoseAttacksArePublished) {
  client.Post("home/get_items", {{"slime_p", "0"},
                                 {"gachap", "0"},
                                 {"penny", "0"},
                                 {"exp", "0"},
                                 {"red_orb", "1"},
                                 {"yellow_orb", "0"},
                                 {"green_orb", "2"},
                                 {"blue_orb", "0"}});
  // The orbs posted above are added to those held. Red reaches exactly the 3 that the summon then
  // takes down to 0.
  EXPECT_EQ(MyRaid()["raid_orb_red"], 3);
  EXPECT_EQ(MyRaid()["raid_orb_green"], 4);

  const Value summoned = Summon();
  ASSERT_FALSE(IsRefused(summoned)) << summoned;
  const Value battle = summoned["raid_battle"];
  EXPECT_EQ(battle["hp"], battle["max_hp"]);
  EXPECT_EQ(battle["level"], 4) << "the fourth summon of the player";
  EXPECT_EQ(summoned["member"]["user_id"], 1);
  EXPECT_GT(summoned["base_damage"].Int(), 0);
  EXPECT_EQ(summoned["base_damage"], summoned["member"]["atk_dfn_sum"])
      << "the battle's 攻撃力 is the power that the MVP card shows";
  EXPECT_EQ(MyRaid()["raid_orb_red"], 0);
  EXPECT_EQ(MyRaid()["summon_count"], 4);
  EXPECT_TRUE(IsRefused(Summon())) << "one boss of one's own at a time";

  // Read into a plain integer before the attack, because MyRaid() refers to the live row. A
  // default attack without powder costs 10.
  const std::int64_t rpBefore = MyRaid()["rp"].Int();
  const Value attacked = Attack(battle["id"]);
  const Value log = attacked["log"];
  EXPECT_GT(log["damage"].Int(), 0);
  EXPECT_EQ(attacked["raid_battle"]["hp"].Int(), battle["hp"].Int() - log["damage"].Int());
  EXPECT_EQ(attacked["member"]["default_attack_count"], 1);
  EXPECT_EQ(MyRaid()["rp"].Int(), rpBefore - 10);
  // The first message on the channel already carries the hp left after the attack, and its last
  // log is the attack just made.
  const Value pushed = Push(battle["battle_secret"].Text());
  EXPECT_EQ(pushed["raid_battle"]["hp"], attacked["raid_battle"]["hp"]);
  EXPECT_EQ(pushed["latest_logs"].Items().back()["id"], log["id"]);
  EXPECT_EQ(pushed["mvp_members"].Items().front()["user_label"], "アルト");
}

TEST_F(RaidRoutesTest, AttacksCostRpOrPowderAndTheFullAttackComesOnce) {
  FillOrbs();
  const Value battle = Summon()["raid_battle"];
  // The time is written together with the amount, so that the 5 RP count from this moment and no
  // recovery since an older time is added.
  MyRaid().Set({{"rp", 5}, {"rp_updated_at", server.World().Now()}});
  EXPECT_TRUE(IsRefused(Attack(battle["id"]))) << "too little RP";
  const std::int64_t powder = AmountOf(server.World(), 1, 21);
  EXPECT_FALSE(IsRefused(Attack(battle["id"], 2, 2)));
  EXPECT_EQ(AmountOf(server.World(), 1, 21), powder - 2);
  // Two powders give 20 RP each and the full attack costs 30: 5 + 40 - 30 leaves 15.
  EXPECT_EQ(MyRaid()["rp"], 5 + 40 - 30);
  // The 15 RP left and one powder's 20 make 35, enough for the cost of 30, so the refusal can come
  // only from the full attack being spent.
  EXPECT_TRUE(IsRefused(Attack(battle["id"], 2, 1))) << "the full attack is spent";
  EXPECT_TRUE(IsRefused(Attack(battle["id"], 1, 99))) << "more powder than held";
  EXPECT_TRUE(IsRefused(Attack(battle["id"], 3))) << "no such attack";
}

TEST_F(RaidRoutesTest, AFallenBossPaysItsMembersOnceAndIsListedAsDefeated) {
  FillOrbs();
  const Value battle = Summon()["raid_battle"];
  // With one hit point left, whatever damage the next attack rolls fells the boss, and hp must
  // then stop at 0.
  server["user_raid_boss_battles"].At(battle["id"])["hp"] = 1;
  const std::int64_t pointBefore = MyRaid()["point"].Int();
  const Value attacked = Attack(battle["id"]);
  EXPECT_TRUE(attacked["raid_battle"]["defeated"].Bool());
  EXPECT_EQ(attacked["raid_battle"]["hp"], 0);
  EXPECT_EQ(attacked["raid_battle"]["mvp_user_id"], 1);
  // It equals the summon count of 4 that a first summon leads to in this scenario, so no earlier
  // boss is still standing.
  EXPECT_EQ(MyRaid()["defeated_count"], 4);
  EXPECT_GE(MyRaid()["point"].Int(), pointBefore);
  EXPECT_TRUE(attacked["log"]["defeated"].Bool());
  EXPECT_TRUE(Attack(battle["id"])["log"].IsNull()) << "a late attack hits nothing";

  // Counted after the boss has fallen, so that the one horn gained below is known to come from the
  // result request and not from the last attack.
  const std::int64_t horns = AmountOf(server.World(), 1, 31002);
  const Value result = Result(battle["id"]);
  EXPECT_FALSE(result["battle_rewards"].Items().empty());
  EXPECT_EQ(AmountOf(server.World(), 1, 31002), horns + 1) << "the MVP's horn";
  Result(battle["id"]);
  EXPECT_EQ(AmountOf(server.World(), 1, 31002), horns + 1) << "paid once";

  // The list holds this one battle although the player's counter stands at 4; the two numbers are
  // not meant to agree.
  const Value defeated = client.Post("raid_event/defeated_list")["defeated_battles"];
  ASSERT_EQ(defeated.Items().size(), 1U);
  EXPECT_EQ(defeated.Items()[0]["owner_label"], "アルト");
  // The first summon emptied the orbs. Without a refill this one would be refused for another
  // reason than the one under test.
  FillOrbs();
  EXPECT_FALSE(IsRefused(Summon())) << "a new boss once the last has fallen";
}

TEST_F(RaidRoutesTest, ACallForHelpBringsSupportersWhoAttackOnTheChannel) {
  FillOrbs();
  const Value battle = Summon()["raid_battle"];
  const auto rescue = [&](int type) {
    return client.Post("raid_event/rescue_request",
                       {{"raid_battle_id", battle["id"].Text()}, {"rescue_type", std::to_string(type)}});
  };
  EXPECT_TRUE(IsRefused(rescue(101))) << "an attack comes first";
  Attack(battle["id"]);
  // Takes the player's own attack off the channel, so that the reads after the actors' step begin
  // with the supporter's messages.
  Push(battle["battle_secret"].Text());
  EXPECT_TRUE(IsRefused(rescue(7))) << "no such audience";
  // Accepted straight after two refusals: a refused call does not start the five-minute wait, only
  // a call that went out does.
  EXPECT_FALSE(IsRefused(rescue(101)));
  EXPECT_TRUE(IsRefused(rescue(101))) << "five minutes between calls";
  server.SetNow(TestServer::START + 5 * 60);
  EXPECT_FALSE(IsRefused(rescue(1)));

  // Kept as a number before the step, since the supporter's attack will change this row.
  const std::int64_t hp = server["user_raid_boss_battles"].At(battle["id"])["hp"].Int();
  // Runs the paused actors once by hand. One step is enough for a supporter to join and attack,
  // which makes two members with the player.
  server.StepActors();
  EXPECT_EQ(server["raid_battle_members"].Count({{"user_raid_boss_battle_id", battle["id"]}}), 2);
  // The supporter's coming is told first, with no attack, and then the supporter's attack.
  const Value joined = Push(battle["battle_secret"].Text());
  EXPECT_EQ(joined["raid_battle"]["attend_count"], 2);
  EXPECT_TRUE(joined["latest_logs"].IsNull());
  const Value pushed = Push(battle["battle_secret"].Text());
  ASSERT_FALSE(pushed.IsNull());
  EXPECT_LT(pushed["raid_battle"]["hp"].Int(), hp);
  EXPECT_NE(pushed["latest_logs"].Items().back()["user_id"], 1) << "a supporter's attack";
  EXPECT_EQ(pushed["mvp_members"].Items().size(), 2U);
}

TEST_F(RaidRoutesTest, AGuildMatesCallIsListedAndJoinedWithACheapFirstAttack) {
  const Value list = client.Post("raid_event/rescue_list");
  ASSERT_EQ(list["rescue_battles"].Items().size(), 1U);
  const Value call = list["rescue_battles"].Items()[0];
  EXPECT_EQ(call["owner_label"], "ミナモ");
  EXPECT_TRUE(call["has_guild_user"].Bool());
  // The `me` entry is there before the player has joined, with a count of zero.
  EXPECT_EQ(call["me"]["default_attack_count"], 0);
  EXPECT_TRUE(list["joined_battles"].Items().empty());

  EXPECT_TRUE(IsRefused(Attack(call["id"]))) << "not joined yet";
  const Value entered = client.Post("raid_event/entry", {{"raid_battle_id", call["id"].Text()}});
  EXPECT_EQ(entered["member"]["user_id"], 1);
  EXPECT_EQ(entered["latest_logs"].Items().size(), 2U);
  // The three default attacks from here on go from free to bonus price: the first leaves RP as it
  // was, the second takes 3.
  const std::int64_t rp = MyRaid()["rp"].Int();
  Attack(call["id"]);
  EXPECT_EQ(MyRaid()["rp"].Int(), rp) << "a guild mate's first answer to the guild's call is free";
  Attack(call["id"]);
  EXPECT_EQ(MyRaid()["rp"].Int(), rp - 3) << "a rescuer's bonus attack costs 10 x 0.3";
  Attack(call["id"]);
  // Points are a tenth of all the damage dealt, and a rescuer's points half of them again.
  const Row& mine = server["raid_battle_members"].AtBy({{"user_raid_boss_battle_id", call["id"]}, {"user_id", 1}});
  // The points must follow from the total and not from each attack rounded down. Three attacks of
  // 19 make 57 damage and 5 points, where rounding each one would give 3.
  EXPECT_EQ(mine["point"].Int(), mine["given_damage"].Int() / 10);
  EXPECT_EQ(mine["rescue_point"].Int(), mine["point"].Int() / 2);
  const Value after = client.Post("raid_event/rescue_list");
  EXPECT_EQ(after["joined_battles"].Items().size(), 1U);
  EXPECT_TRUE(after["rescue_battles"].Items().empty());

  // Type 0 asks nobody. The player's membership is erased as well, so that the refusal cannot come
  // from his having joined already.
  server["user_raid_boss_battles"].At(call["id"])["rescue_type"] = 0;
  server["raid_battle_members"].EraseWhere({{"user_id", 1}});
  EXPECT_TRUE(IsRefused(client.Post("raid_event/entry", {{"raid_battle_id", call["id"].Text()}})))
      << "a battle that asks nobody cannot be joined";
}

// The free attack answers the call only while nothing came before it: after a full attack the button says the bonus
// attack's cost, and that is what it takes.
TEST_F(RaidRoutesTest, AFullAttackFirstEndsTheFreeAnswerToAGuildMatesCall) {
  const Value call = client.Post("raid_event/rescue_list")["rescue_battles"].Items().at(0);
  client.Post("raid_event/entry", {{"raid_battle_id", call["id"].Text()}});
  Attack(call["id"], 2);
  const std::int64_t rp = MyRaid()["rp"].Int();
  Attack(call["id"]);
  EXPECT_EQ(MyRaid()["rp"].Int(), rp - 3);
}

// Left to the guild mates, a call for help stands for minutes, and another takes its place once it falls: over an
// hour of the clock the guild has a call to answer nearly all the time, and the count that the guild is sent follows
// the calls.
TEST_F(RaidRoutesTest, GuildMatesKeepCallingAndEachCallStandsLongEnoughToAnswer) {
  server.PauseActors(false);
  client.Post("raid_event/rescue_list");
  // Counts in the table itself, without a request, the bosses still standing whose call went out
  // with type 11.
  const auto openCalls = [&] {
    return server["user_raid_boss_battles"].Count({{"defeated", false}, {"rescue_type", 11}});
  };
  constexpr int kStep = 10;
  constexpr int kHour = 60 * 60;
  int momentsWithACall = 0;
  for (int elapsed = kStep; elapsed <= kHour; elapsed += kStep) {
    server.SetNow(TestServer::START + elapsed);
    if (openCalls() > 0) ++momentsWithACall;
  }
  // The loop takes 360 samples, one every 10 seconds, and 324 of them must find an open call.
  EXPECT_GE(momentsWithACall, kHour / kStep * 9 / 10);

  const Rows fallen = server["user_raid_boss_battles"].Where({{"defeated", true}});
  EXPECT_GE(fallen.size(), 3U) << "the mates fell the bosses that nobody else helps with";
  for (const Row& battle : fallen) {
    // A boss created before the clock's start is timed from the start. One made 20 minutes earlier
    // that fell after one minute would otherwise pass as having stood for 21.
    const std::int64_t calledAt = std::max<std::int64_t>(battle["_created_at"].Int(), TestServer::START);
    EXPECT_GE(battle["_defeated_at"].Int() - calledAt, 8 * 60) << "battle " << battle.Id();
  }
  const Value list = client.Post("raid_event/rescue_list");
  // Table, list and the guild's counter must agree. The list leaves out battles that the player
  // has joined, so this holds because he joins none here.
  EXPECT_EQ(std::ssize(list["rescue_battles"].Items()), openCalls());
  EXPECT_EQ(server["guild_raids"].At(1)["rescue_bosses_count"], openCalls());
}

TEST_F(RaidRoutesTest, TheHornStartsOneFeverForTheGuild) {
  const std::int64_t horns = AmountOf(server.World(), 1, 31002);
  const Value used = client.Post("raid_event/use_fever_item");
  EXPECT_EQ(used["guild_raid"]["fever_used_user_id"], 1);
  EXPECT_EQ(AmountOf(server.World(), 1, 31002), horns - 1);
  EXPECT_TRUE(IsRefused(client.Post("raid_event/use_fever_item"))) << "one fever at a time";
}

// The horn strikes harder at the price that the buttons show, and gives no more points for the damage; only the hour's
// fever halves the price and raises the points, and not while the player's guild fights, when the screens show none.
TEST_F(RaidRoutesTest, OnlyTheHoursFeverMakesAnAttackCheaperAndWorthMore) {
  FillOrbs();
  const Value battle = Summon()["raid_battle"];
  // A boss this large outlives all six attacks. If it fell midway, the later attacks would have no
  // log to take damage and points from.
  server["user_raid_boss_battles"].At(battle["id"].Int()).Set({{"hp", 1'000'000'000}, {"max_hp", 1'000'000'000}});
  // The rows are in order of `hour`, so the clock never runs backwards. For 1,000 damage, the
  // third row expects 45 RP left and 150 points, the fifth 40 RP and 100 points.
  const struct {
    bool horn;
    double hour;
    bool guildFights;
    std::int64_t rp;
    double pointsPerDamage;
  } cases[] = {{false, 0, false, 10, 0.1},  {true, 0, false, 10, 0.1},   {false, 2.5, false, 5, 0.15},
               {true, 2.5, false, 5, 0.15}, {false, 2.5, true, 10, 0.1}, {true, 2.5, true, 10, 0.1}};
  for (const auto& [horn, hour, guildFights, rp, pointsPerDamage] : cases) {
    server.SetNow(TestServer::START + hour * 3600);
    const Time now = server.World().Now();
    // The guild's battle runs from a minute ago to ten minutes ahead, so it covers the attack;
    // null values clear what the previous case left.
    server["users"].At(1).Set({{"battle_start_at", guildFights ? Value(now - 60) : Value()},
                               {"battle_end_at", guildFights ? Value(now + 600) : Value()}});
    server["guild_raids"].At(1)["fever_used_at"] = horn ? Value(now) : Value();
    MyRaid().Set({{"rp", 50}, {"rp_updated_at", now}});
    const Value attacked = Attack(battle["id"]);
    ASSERT_FALSE(IsRefused(attacked)) << attacked;
    const std::string which = fmt::format("horn {}, hour's fever {}, guild battle {}", horn, hour > 0, guildFights);
    EXPECT_EQ(MyRaid()["rp"].Int(), 50 - rp) << which;
    const double damage = static_cast<double>(attacked["log"]["damage"].Int());
    // At more than 100 damage the two rates lie at least 5 points apart, so the tolerance of 1
    // below cannot mistake one for the other.
    EXPECT_GT(damage, 100) << which;
    EXPECT_NEAR(static_cast<double>(attacked["log"]["gain_point"].Int()), damage * pointsPerDamage, 1) << which;
  }
}

// The bosses that the worlds bring already fallen were fought outside any fever: each member's points are a tenth of
// his damage, and each rescuer's rescue points the share of them that the battle's result states; the caller earns
// none.
TEST(RaidWorldsTest, EachFallenBossPaysItsRescuersTheShareThatItsResultStates) {
  for (const char* scenario : {"raid_rescued", "raid_spent"}) {
    TestServer server{{.scenario = scenario}};
    server.PauseActors();
    PlainClient client{server};
    int checked = 0;
    for (const Row& joined : server["raid_battle_members"].Where({{"user_id", server.Me().Id()}})) {
      const Value result =
          client.Post("raid_event/result", {{"raid_battle_id", joined["user_raid_boss_battle_id"].Text()}});
      ASSERT_TRUE(result["_errors"].IsNull()) << scenario << ": " << result;
      const Value& battle = result["raid_battle"];
      const double factor = battle["rescue_point_factor"].Real();
      for (const Value& member : result["mvp_members"].Items()) {
        const std::string who =
            fmt::format("{}: battle {}, user {}", scenario, battle["id"].Int(), member["user_id"].Int());
        EXPECT_EQ(member["point"].Int(), member["given_damage"].Int() / 10) << who;
        const bool caller = member["user_id"] == battle["user_id"];
        // The cast cuts the fraction off as the server does: 125 points at a factor of 0.5 give
        // 62.
        EXPECT_EQ(member["rescue_point"].Int(),
                  caller ? 0 : static_cast<std::int64_t>(static_cast<double>(member["point"].Int()) * factor))
            << who;
        ++checked;
      }
    }
    // Without this, a scenario with no joined battles would pass without a single comparison.
    EXPECT_GT(checked, 0) << scenario;
  }
}

TEST_F(RaidRoutesTest, TheEndOfTheEventSendsThePlayerHome) {
  // Ends the event one second ago. No orbs are filled, yet the first error has to be the event's
  // end, and `gohome` goes with it.
  server["raid_events"].At(1)["term_to"] = server.World().Now() - 1;
  const Value answer = Summon();
  EXPECT_EQ(answer["_errors"].Items().front(), "イベントは終了しました");
  EXPECT_TRUE(answer["gohome"].Bool());
}

}  // namespace
}  // namespace olvane::server
