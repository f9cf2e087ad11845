/*
 * Plays the union battle's routes and web pages against an in-process test server loaded with
 * different stages of the same event: before the first battle, after a day of battles, and after
 * the last. Most tests ask for the index, which gives the map, the unions' scores and the guild's
 * own standing, and compare it with the tables behind it or with another page. Where a stage is
 * not loaded as needed, a test writes the times or rows itself and asks again. The last tests hold
 * the seeded records, the ranking page and the rewards page to the same standings.
 */
#include <gmock/gmock.h>

#include <regex>

#include "tests/server/plain_client.h"

namespace olvane::server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A day in seconds, added to the event's start to name the date of the following day.
constexpr Time kTermDay = 24 * 3600;

// With a key, each element is taken as an object and that field is read; without one, the elements
// are themselves the numbers. The list's order is kept, which the ElementsAre checks rely on.
std::vector<std::int64_t> Ints(const Value& list, const char* key = nullptr) {
  std::vector<std::int64_t> ints;
  for (const Value& each : list.Items()) ints.push_back(key ? each[key].Int() : each.Int());
  return ints;
}

// The owner of each region, 0 for none, in region order.
std::vector<std::int64_t> Owners(const Value& answer) { return Ints(answer["region_statuses"], "owning_union_id"); }

struct RegionRoutesTest : testing::Test {
  // The default argument makes this the default constructor that TEST_F needs, while the derived
  // fixtures pass other scenarios. Names joined by a comma are loaded together.
  explicit RegionRoutesTest(const char* scenario = "region_battle,region_battle_after_battle")
      : server({.scenario = scenario}) {}
  // The player is no longer his guild's master.
  void Demote() {
    // Both records go: the leader flag of the member and the row in the guild's positions, so that
    // neither still names him as master.
    server.Member(1)["leader"] = false;
    server["guild_positions"].Erase(1);
  }

  TestServer server;
  PlainClient client{server};
};

// Leaves out the scenario that adds the battles, so the map is still as it was dealt.
struct RegionRoutesFirstDayTest : RegionRoutesTest {
  RegionRoutesFirstDayTest() : RegionRoutesTest("region_battle") {}
};

// Loads the end of the event in place of the day after the first battles.
struct RegionRoutesFinalTest : RegionRoutesTest {
  RegionRoutesFinalTest() : RegionRoutesTest("region_battle,region_battle_final") {}
};

TEST_F(RegionRoutesFirstDayTest, BeforeTheFirstBattleEveryUnionHoldsWhatItWasDealt) {
  const Value answer = client.Post("guild_region_battle/index");
  EXPECT_TRUE(answer["updated_battle_info"].IsNull());
  // Twelve regions, three to each union. The last three belong to nobody, which is why each region
  // count below is 3.
  EXPECT_THAT(Owners(answer), ElementsAre(1, 2, 3, 1, 1, 2, 2, 3, 3, 0, 0, 0));
  for (const Value& status : answer["region_statuses"].Items()) {
    EXPECT_EQ(status["union_contest_p"].Fields().Columns().size(), 3u) << "a key for every union";
  }
  EXPECT_THAT(Ints(answer["union_scores"], "region_count"), ElementsAre(3, 3, 3));
  // Equal unions share a rank: all three are first, not first to third.
  EXPECT_THAT(Ints(answer["union_scores"], "rank"), ElementsAre(1, 1, 1));
  EXPECT_EQ(answer["guild_score"]["union_id"], 1);
  // No guild has a point, a place or a record before the first battle, where the ranking listed guilds of 410 points
  // beside unions of none.
  EXPECT_EQ(answer["guild_score"]["rank"], 0);
  for (const Row& score : server["guild_region_battle_guild_scores"].All()) {
    EXPECT_EQ(score["point"].Int() + score["win_count"].Int() + score["lose_count"].Int() + score["draw_count"].Int(),
              0)
        << "guild " << score["guild_id"].Int();
  }
  // The web pages take the player's key in the query string, unlike the posted routes, where the
  // client is called without it.
  const std::string ranking = client.Get(fmt::format("web/guild_region_battle/ranking/show?&@={}", client.key)).body;
  EXPECT_THAT(ranking, testing::HasSubstr("順位は最初のバトルの集計のあとに決まります。"));
  EXPECT_THAT(ranking, testing::Not(testing::HasSubstr("獲得ポイント")));
  // Union 1 holds regions 1, 4 and 5, which it cannot attack. Regions 2 and 3 are left out
  // although others hold them, while the ownerless 10 to 12 are open to it.
  EXPECT_THAT(Ints(answer["attackable_regions"]), ElementsAre(6, 7, 8, 9, 10, 11, 12));
  EXPECT_THAT(Ints(answer["normal_union_messages"], "id"), ElementsAre(4, 2, 1)) << "its own union's, newest first";
  // Message 3 is the one missing from the ids of the normal channel; the two lists do not overlap.
  EXPECT_THAT(Ints(answer["special_union_messages"], "id"), ElementsAre(3));
  EXPECT_EQ(answer["normal_union_messages"].Items().at(1)["user"]["label"].Text().empty(), false);
  // The index leaves the stamps out; they come with the answer to a posted message.
  EXPECT_TRUE(answer["guild_stamp_ids"].IsNull());

  // The day's slots pass, but no battle here changed a region: none is told as the last, whose result the map shows.
  server.SetNow(StartOfDay(server["guild_region_battles"].At(1)["start_at"].Int()) + 20 * 3600);
  const Value evening = client.Post("guild_region_battle/index");
  EXPECT_TRUE(evening["updated_battle_info"].IsNull());
  EXPECT_THAT(Ints(evening["union_scores"], "total_contest_p"), ElementsAre(0, 0, 0));
}

TEST_F(RegionRoutesTest, BattlesTurnRegionsAndTheHistoryKeepsEachStep) {
  const Value answer = client.Post("guild_region_battle/index");
  const Time yesterday = server["guild_region_battles"].At(1)["start_at"].Int();
  EXPECT_EQ(answer["updated_battle_info"]["date"], yesterday);
  EXPECT_EQ(answer["updated_battle_info"]["guild_battle_schedule_id"], 3);
  // Union 1 holds regions 1, 4 and 10, union 2 holds 2, 6, 7 and 12, and union 3 holds 3, 5, 8, 9
  // and 11. That gives the counts 3, 4 and 5, and the most regions rank first.
  EXPECT_THAT(Owners(answer), ElementsAre(1, 2, 3, 1, 3, 2, 2, 3, 3, 1, 3, 2));
  EXPECT_THAT(Ints(answer["union_scores"], "region_count"), ElementsAre(3, 4, 5));
  EXPECT_THAT(Ints(answer["union_scores"], "rank"), ElementsAre(3, 2, 1));

  const std::string day = FormatTime(yesterday, "%Y-%m-%d");
  const auto historyAt = [&](int slot) {
    return client.Post("guild_region_battle/region_history",
                       {{"date", day}, {"guild_battle_schedule_id", std::to_string(slot)}});
  };
  // Each slot's map differs from the one before: the first gives region 10 to union 1, the second
  // gives 11 to union 3 and 12 to union 2, and the third, seen in the index, turns region 5 from
  // union 1 to union 3.
  EXPECT_THAT(Owners(historyAt(1)), ElementsAre(1, 2, 3, 1, 1, 2, 2, 3, 3, 1, 0, 0));
  // Index 9 is region 10. The points of union 2 are kept although union 1 took the region.
  EXPECT_EQ(historyAt(1)["region_statuses"].Items().at(9)["union_contest_p"]["2"], 800);
  EXPECT_THAT(Owners(historyAt(2)), ElementsAre(1, 2, 3, 1, 1, 2, 2, 3, 3, 1, 3, 2));
  const std::string today = FormatTime(yesterday + kTermDay, "%Y-%m-%d");
  // The first form names a day whose slot has no result yet, the second a date that is a word and
  // cannot be read as one.
  for (const Pairs& refused : {Pairs{{"date", today}, {"guild_battle_schedule_id", "1"}},
                               Pairs{{"date", "昨日"}, {"guild_battle_schedule_id", "1"}}}) {
    EXPECT_FALSE(client.Post("guild_region_battle/region_history", refused)["_errors"].IsNull());
  }
}

TEST_F(RegionRoutesTest, OnlyAMasterChoosesARegionThatItsUnionMayAttack) {
  EXPECT_FALSE(client.Post("guild_region_battle/decide_attack", {{"region_id", "4"}})["_errors"].IsNull()) << "its own";
  EXPECT_FALSE(client.Post("guild_region_battle/decide_attack", {{"region_id", "2"}})["_errors"].IsNull()) << "a home";
  // Region 5 was dealt to the player's union but has since gone to union 3, so it may be attacked
  // now.
  EXPECT_TRUE(client.Post("guild_region_battle/decide_attack", {{"region_id", "5"}})["_errors"].IsNull());
  EXPECT_EQ(client.Post("guild_region_battle/index")["guild_score"]["attack_region_id"], 5);

  Demote();
  // Region 6 belongs to union 2 and would be open to a master, so the refusal comes from the lost
  // position. The choice made earlier stays.
  EXPECT_FALSE(client.Post("guild_region_battle/decide_attack", {{"region_id", "6"}})["_errors"].IsNull());
  EXPECT_EQ(server["guild_region_battle_guild_scores"].At(1)["attack_region_id"], 5);
}

TEST_F(RegionRoutesTest, EachUnionTalksInItsOwnChannelsAndTheGuildInItsOwn) {
  // Kind 1 goes to the union's normal channel and kind 2 to its special one, which takes messages
  // from a master only.
  const Value posted =
      client.Post("guild_region_battle/message",
                  {{"kind", "1"}, {"text", "古城跡は任せて！"}, {"stamp_id", "0"}, {"offset", "0"}, {"limit", "20"}});
  EXPECT_EQ(posted["normal_union_messages"].Items().at(0)["text"], "古城跡は任せて！");
  EXPECT_FALSE(posted["guild_stamp_ids"].IsNull());
  EXPECT_EQ(client.Post("guild_region_battle/message", {{"kind", "2"}, {"text", "集合"}})["special_union_messages"]
                .Items()
                .at(0)["text"],
            "集合");
  // An empty text is accepted when a stamp goes with it.
  const Value stamped = client.Post("guild_region_battle/guild_message", {{"text", ""}, {"stamp_id", "1"}});
  EXPECT_EQ(stamped["guild_messages"].Items().at(0)["stamp_id"], 1);
  EXPECT_EQ(server["guild_messages"].Count({{"guild_id", 1}, {"stamp_id", 1}, {"user_id", 1}}), 1);

  // In turn: a text of blanks with no stamp, a kind that does not exist, and a stamp that does not
  // exist.
  const struct {
    const char* path;
    Pairs form;
  } refused[] = {{"guild_region_battle/message", {{"kind", "1"}, {"text", "  "}}},
                 {"guild_region_battle/message", {{"kind", "3"}, {"text", "やあ"}}},
                 {"guild_region_battle/guild_message", {{"text", ""}, {"stamp_id", "99999"}}}};
  for (const auto& each : refused) EXPECT_FALSE(client.Post(each.path, each.form)["_errors"].IsNull()) << each.path;
  Demote();
  // The same form was accepted above, before the demotion.
  EXPECT_FALSE(client.Post("guild_region_battle/message", {{"kind", "2"}, {"text", "集合"}})["_errors"].IsNull());

  // The channel now holds the new message, then 4, 2 and 1. Skipping one and taking two gives 4
  // and 2; the message refused for its blank text left nothing behind.
  const Value window = client.Post("guild_region_battle/union_messages", {{"offset", "1"}, {"limit", "2"}});
  EXPECT_THAT(Ints(window["normal_union_messages"], "id"), ElementsAre(4, 2));
}

TEST_F(RegionRoutesTest, EachGuildRankHasTheBestWinningGuildOfTheUnionThatHoldsIt) {
  // Returns the whole answer along with the guild ids, one per guild rank in the answer's order,
  // with 0 where a rank has no guild to show.
  const auto featured = [&] {
    const Value answer = client.Post("guild_region_battle/featured_guilds");
    EXPECT_EQ(answer["updated_battle_info"]["guild_battle_schedule_id"], 3);
    std::vector<std::int64_t> guilds;
    for (const Value& feature : answer["features"].Items()) guilds.push_back(feature["guild"]["id"].Int());
    return std::pair(answer, guilds);
  };
  EXPECT_THAT(featured().second, ElementsAre(0, 4, 0, 0))
      << "Z and B have none; guild 1 lost its last battle and guild 7 fought none";
  // Judge 1 is a win. Turning guild 1's lost battle into one makes it eligible, and only the third
  // place changes.
  server["guild_battle_histories"].At(21)["judge"] = 1;
  const auto [answer, guilds] = featured();
  EXPECT_THAT(guilds, ElementsAre(0, 4, 1, 0)) << "guild 1 outranks guild 7 at A";
  const Value& third = answer["features"].Items().at(2);
  // Its front MVP's damage, as the battle's members give it.
  const Value& history = third["guild_battle_history"];
  for (const Value& member : history["user_guild_battle_histories"].Items()) {
    if (member["user_id"] == history["front_mvp_user_id"]) EXPECT_EQ(history["mvp_damage"], member["given_damage"]);
  }
  EXPECT_EQ(third["guild_score"]["rank"], 3);
  EXPECT_EQ(third["guild"]["guild_users"].Items().size(), 8u);
  EXPECT_EQ(third["guild_battle_history"]["enemy_guild"]["id"], third["guild_battle_history"]["enemy_guild_id"]);
  EXPECT_FALSE(third["guild_battle_history"]["user_guild_battle_histories"].Items().empty());
}

TEST_F(RegionRoutesFinalTest, AfterTheLastBattleTheMapStaysOnViewButNothingIsChosen) {
  const Value answer = client.Post("guild_region_battle/index");
  EXPECT_EQ(answer["updated_battle_info"]["guild_battle_schedule_id"], 3);
  // The last result is dated by the day on which the event ends, where the earlier stage gave the
  // day on which it started.
  EXPECT_EQ(answer["updated_battle_info"]["date"], StartOfDay(server["guild_region_battles"].At(1)["end_at"].Int()));
  // Compared with the map after the first day, only region 12 has changed hands, from union 2 to
  // union 1.
  EXPECT_THAT(Owners(answer), ElementsAre(1, 2, 3, 1, 3, 2, 2, 3, 3, 1, 3, 1));
  EXPECT_FALSE(client.Post("guild_region_battle/decide_attack", {{"region_id", "6"}})["_errors"].IsNull());
  // The end of the battles stops the choosing of regions; only the closing time, set here one
  // second back, shuts the index as well.
  server["guild_region_battles"].At(1)["close_at"] = server.World().Now() - 1;
  EXPECT_FALSE(client.Post("guild_region_battle/index")["_errors"].IsNull());
}

// The guild's standing pays each member once, after the tally and not before: the guild of rank 3 earns 50 jewels
// and 200 rare medals.
TEST_F(RegionRoutesTest, TheStandingPaysEachMemberOnceTheBattlesAreTallied) {
  const std::string reason = "第1回 ユニオンバトル ギルド3位の報酬です。";
  // The reason text is part of the search, so presents that the player got for anything else are
  // not counted.
  const auto paid = [&](Id item) {
    return server["presents"].Where({{"user_id", 1}, {"item_id", item}, {"reason", reason}});
  };
  client.Post("guild_region_battle/index");
  EXPECT_EQ(paid(31).size() + paid(51).size(), 0u) << "the battles are still going on";
  // Asking for the index is what pays. The reward time is moved into the past, and the two
  // requests after it must still leave one present of each item.
  server["guild_region_battles"].At(1)["reward_timing_at"] = server.World().Now() - 1;
  client.Post("guild_region_battle/index");
  client.Post("guild_region_battle/index");
  ASSERT_EQ(paid(31).size(), 1u);
  ASSERT_EQ(paid(51).size(), 1u);
  // Where() gives references to rows, hence the get() before the field.
  EXPECT_EQ(paid(31).at(0).get()["amount"], 50);
  EXPECT_EQ(paid(51).at(0).get()["amount"], 200);
}

// A guild's wins, draws and losses in the union battle are those of its battles of the event's days, which its guild
// page's week holds too: a featured card said 2-0-1 where the guild's week said 2-0-0.
TEST(RegionWorldsTest, AGuildsRecordIsThatOfItsBattlesOfTheEventsDays) {
  for (const char* scenario : {"region_battle", "region_battle,region_battle_after_battle"}) {
    TestServer server({.scenario = scenario});
    PlainClient client{server};
    client.Post("guild_region_battle/index");
    const Row& event = server["guild_region_battles"].At(1);
    for (const Row& score : server["guild_region_battle_guild_scores"].All()) {
      // Indexed by the battle's judge: 0 for a draw, 1 for a win, 2 for a loss.
      std::int64_t counts[3] = {0, 0, 0};
      for (const Row& battle : server["guild_battle_histories"].Where({{"guild_id", score["guild_id"]}})) {
        const std::int64_t judge = battle["judge"].Int();
        // Any other judge value would index outside the array, so it is skipped. Battles starting
        // exactly at either end of the event count.
        if (judge >= 0 && judge <= 2 && battle["start_at"] >= event["start_at"] &&
            battle["start_at"] <= event["end_at"]) {
          ++counts[judge];
        }
      }
      const std::string of = fmt::format("{}: guild {}", scenario, score["guild_id"].Int());
      EXPECT_EQ(score["draw_count"].Int(), counts[0]) << of;
      EXPECT_EQ(score["win_count"].Int(), counts[1]) << of;
      EXPECT_EQ(score["lose_count"].Int(), counts[2]) << of;
      const Row* week = server["guild_summaries"].FindBy({{"guild_id", score["guild_id"]}});
      ASSERT_TRUE(week) << of;
      // At least, not equal: the week may also hold battles from outside the event's days.
      EXPECT_GE((*week)["weekly_wins_count"].Int(), counts[1]) << of;
      EXPECT_GE((*week)["weekly_draws_count"].Int(), counts[0]) << of;
      EXPECT_GE((*week)["weekly_loses_count"].Int(), counts[2]) << of;
    }
  }
}

// A guild's battle points of the term add up its battles of the term, so that none stands above the total beside it.
TEST(RegionWorldsTest, AGuildsTotalBattlePointsHoldEveryBattleOfItsTerm) {
  for (const char* scenario :
       {"region_battle", "region_battle,region_battle_after_battle", "region_battle,region_battle_final"}) {
    // No client is needed: the seeded rows are compared with each other before any request.
    TestServer server({.scenario = scenario});
    const Row& event = server["guild_region_battles"].At(1);
    for (const Row& score : server["guild_region_battle_guild_scores"].All()) {
      std::int64_t fought = 0;
      for (const Row& battle : server["guild_battle_histories"].Where({{"guild_id", score["guild_id"]}})) {
        if (battle["start_at"] >= event["start_at"] && battle["start_at"] <= event["end_at"]) {
          fought += battle["battle_p"].Int();
        }
      }
      // A total may exceed the sum of the listed battles but not fall below it: battles of 300 and
      // 200 need a total of 500 or more.
      EXPECT_GE(score["total_battle_p"].Int(), fought) << scenario << ": guild " << score["guild_id"].Int();
    }
  }
}

// The ranking page lists the union battle's own standings: the player's guild at the rank that the top panel shows
// and that its reward pays, and every guild beside the points that its place follows, the most first.
TEST_F(RegionRoutesTest, TheRankingListsTheStandingsThatTheRewardsPay) {
  const Value top = client.Post("guild_region_battle/index");
  const PlainClient::Response page = client.Get(fmt::format("web/guild_region_battle/ranking/show?&@={}", client.key));
  ASSERT_EQ(page.status, 200);
  // Group 1 is there only on the row of the player's own guild, group 2 is the place, and group 3
  // the points with their thousands separators.
  const std::regex row(
      R"re(<tr( class="mine")?>\s*<td class="center">(\d+)位</td>\s*<td><a[^>]*>[^<]*</a></td>\s*<td class="right">([\d,]+)</td>)re");
  std::vector<std::pair<std::int64_t, std::int64_t>> places;
  std::optional<std::int64_t> mine;
  for (auto each = std::sregex_iterator(page.body.begin(), page.body.end(), row); each != std::sregex_iterator();
       ++each) {
    const std::int64_t place = std::stoll((*each)[2].str());
    // The commas have to go first, since stoll stops at the first character that is no digit and
    // would read "1,200" as 1.
    places.emplace_back(place, std::stoll(std::regex_replace((*each)[3].str(), std::regex(","), "")));
    if ((*each)[1].matched) mine = place;
  }
  // Stops the test if the page's markup no longer fits the pattern, before places[2] is read
  // below.
  ASSERT_EQ(places.size(), 10u) << page.body;
  EXPECT_EQ(mine, top["guild_score"]["rank"].Int());
  EXPECT_EQ(mine, 3);
  EXPECT_EQ(places[2].second, 320);
  for (std::size_t i = 1; i < places.size(); ++i) {
    // Places may repeat, since guilds with equal points can share one, but they never go down
    // along the list.
    EXPECT_GE(places[i].first, places[i - 1].first);
    EXPECT_LE(places[i].second, places[i - 1].second)
        << "place " << places[i].first << " has more points than " << places[i - 1].first;
  }
}

// The rewards page lists the bands of places that the battle's guilds can reach, the last one ending at the last
// guild's place, each with what the standing pays.
TEST_F(RegionRoutesTest, TheRewardsListOnlyThePlacesThatTheGuildsCanReach) {
  const auto page = [&] {
    const PlainClient::Response page =
        client.Get(fmt::format("web/guild_region_battle/rewards/index?&@={}", client.key));
    EXPECT_EQ(page.status, 200);
    return page.body;
  };
  std::string ten = page();
  EXPECT_THAT(ten, HasSubstr("<td>1位</td><td>ジェム×100、レアメダル×300</td>"));
  // The amounts are those that the guild of rank 3 is paid in the test of the standing: 50 jewels
  // and 200 rare medals.
  EXPECT_THAT(ten, HasSubstr("<td>2〜3位</td><td>ジェム×50、レアメダル×200</td>"));
  EXPECT_THAT(ten, HasSubstr("<td>4〜10位</td><td>ジェム×30、レアメダル×100</td>"));
  // Ten guilds take part, so the last band is cut at place 10.
  EXPECT_THAT(ten, Not(HasSubstr("11位")));
  // Three guilds reach the second band only.
  server["guild_region_battle_guild_scores"].EraseWhere({{"union_id", 1}});
  // The player's own guild belongs to union 1 and has lost its score too, yet the page must still
  // be served.
  server["guild_region_battle_guild_scores"].EraseWhere({{"union_id", 2}});
  const std::string three = page();
  EXPECT_THAT(three, HasSubstr("<td>2〜3位</td>"));
  // Only the start of the band is looked for, so it is caught whatever place it would end at.
  EXPECT_THAT(three, Not(HasSubstr("4〜")));
}

}  // namespace
}  // namespace olvane::server
