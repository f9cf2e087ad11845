/*
 * Plays a guild tournament through its HTTP routes, from qualifying through prediction to the
 * final, and checks what a client reads at each point. Each test builds a server on a scenario
 * that sets the moment of the tournament, then posts through a client bound to that server.
 * Answers are reduced to plain lists of numbers in their given order, so a place in a list counts
 * as much as its value. A request is judged refused when its answer has a non-null "_errors".
 */
#include <gmock/gmock.h>

#include "tests/server/plain_client.h"

namespace olvane::server {
namespace {

using testing::Each;
using testing::ElementsAre;

// Without a key the items themselves are read as numbers, as for bet_guild_ids; with one, that
// column of each row.
std::vector<std::int64_t> Ints(const Value& list, const char* key = nullptr) {
  std::vector<std::int64_t> ints;
  for (const Value& each : list.Items()) ints.push_back(key ? each[key].Int() : each.Int());
  return ints;
}

// One entry for each match in the order of the answer, with 0 while a match is undecided.
std::vector<std::int64_t> Winners(const Value& answer) { return Ints(answer["tournament"], "win_guild_id"); }

// The field name repeats once for each guild, and the order is the prediction itself: the first id
// is the guild bet on for first place.
Pairs Bet(const std::vector<int>& guildIds) {
  Pairs form;
  for (const int id : guildIds) form.push_back({"guild_ids[]", std::to_string(id)});
  return form;
}

TEST(TournamentRoutesTest, QualifyingShowsTheTopEightNowAndBeforeWithTheLatestBattle) {
  TestServer server({.scenario = "tournament_qualifying"});
  PlainClient client{server};
  const Value answer = client.Post("tournament/qualifying");
  EXPECT_THAT(Ints(answer["current_top8_guilds"], "id"), ElementsAre(2, 4, 7, 3, 1, 5, 6, 8));
  std::vector<std::string> statuses;
  for (const Value& guild : answer["current_top8_guilds"].Items()) statuses.push_back(guild["rank_status"].Text());
  // Each status compares a guild's place with its place in the last list below: guild 4 went from
  // third to second, "up"; guild 7 from second to third, "down"; guild 8 was not among the last
  // eight, "new".
  EXPECT_THAT(statuses, ElementsAre("stay", "up", "down", "up", "up", "down", "down", "new"));
  EXPECT_THAT(Ints(answer["last_top8_guilds"], "id"), ElementsAre(2, 7, 4, 5, 3, 6, 1, 9));
  EXPECT_EQ(answer["current_top8_guilds"].Items().at(0)["decimal_rating_for_display"].Text(), "1872");
  // The places of both lists follow their ratings, as the arena shows them side by side.
  for (const auto& [list, rating] : {std::pair{"current_top8_guilds", "decimal_rating_for_display"},
                                     std::pair{"last_top8_guilds", "decimal_before_rating_for_display"}}) {
    std::vector<double> ratings;
    // Compared as numbers, since as text "987" would sort above "1872".
    for (const Value& guild : answer[list].Items()) ratings.push_back(std::stod(guild[rating].Text()));
    EXPECT_TRUE(std::ranges::is_sorted(ratings, std::greater<>())) << list;
  }
  // The latest battle is last night's third; the second qualifying day has not yet brought one.
  const Time start = server["guild_tournament_battles"].At(1)["qualifying_start_at"].Int();
  EXPECT_EQ(answer["guild_battle_schedule_id"], 3);
  EXPECT_EQ(answer["guild_battle_date"], start + kDay);
  // The same eight guilds are accepted in another order during the prediction term, so the refusal
  // here comes from the time and not from the list.
  EXPECT_FALSE(client.Post("tournament/bet", Bet({2, 4, 7, 3, 5, 6, 8, 9}))["_errors"].IsNull())
      << "no prediction before its term";
}

TEST(TournamentRoutesTest, PredictionTermHasEightGuildsWithTheirLeadersAnd64OddsAndTakesABet) {
  TestServer server({.scenario = "tournament_prediction"});
  PlainClient client{server};
  Value answer = client.Post("tournament/index");
  ASSERT_EQ(answer["guild_infos"].Items().size(), 8u);
  for (const Value& guild : answer["guild_infos"].Items()) {
    const std::string leader = guild["leader_label"].Text();
    EXPECT_FALSE(leader.empty());
    EXPECT_EQ(std::ranges::count_if(guild["guild_members"].Items(),
                                    [&](const Value& member) { return member["label"].Text() == leader; }),
              1)
        << guild["label"];
  }
  EXPECT_EQ(answer["odds"].Items().size(), 64u);
  for (const Value& odds : answer["odds"].Items()) EXPECT_GT(odds["odds"].Real(), 1.0);
  EXPECT_EQ(answer["tournament"].Items().size(), 12u);
  EXPECT_THAT(Winners(answer), Each(0)) << "nothing is played yet";
  // Only the first four matches have their guilds yet; the other eight wait for results and hold
  // 0.
  EXPECT_THAT(Ints(answer["tournament"], "side_a_guild_id"), ElementsAre(2, 3, 4, 7, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(Ints(answer["bet_guild_ids"]), Each(0));

  // Seven guilds, then guild 8 named twice, then guild 1, which is not among the eight, in place
  // of guild 9.
  for (const Pairs& refused :
       {Bet({2, 4, 7, 3, 5, 6, 8}), Bet({2, 4, 7, 3, 5, 6, 8, 8}), Bet({2, 4, 7, 3, 5, 6, 8, 1})}) {
    EXPECT_FALSE(client.Post("tournament/bet", refused)["_errors"].IsNull());
  }
  EXPECT_TRUE(client.Post("tournament/bet", Bet({4, 2, 7, 3, 5, 6, 8, 9}))["_errors"].IsNull());
  EXPECT_THAT(Ints(client.Post("tournament/index")["bet_guild_ids"]), ElementsAre(4, 2, 7, 3, 5, 6, 8, 9));

  // The end is exclusive: at this very second a bet is already refused. The late bet swaps the
  // first two guilds, so the last check would show it if it had replaced the stored one.
  server.SetNow(server["guild_tournament_battles"].At(1)["predict_end_at"].Int());
  answer = client.Post("tournament/bet", Bet({2, 4, 7, 3, 5, 6, 8, 9}));
  ASSERT_FALSE(answer["_errors"].IsNull());
  EXPECT_THAT(Ints(client.Post("tournament/index")["bet_guild_ids"]), ElementsAre(4, 2, 7, 3, 5, 6, 8, 9));
}

TEST(TournamentRoutesTest, EachStageIsDecidedAfterItsBattleSlotAndFeedsTheNext) {
  struct Stage {
    const char* scenario;
    std::vector<std::int64_t> winners;
  };
  // Each stage fills the next four of the twelve matches and leaves the earlier winners as they
  // were. The last four decide seventh, fifth, third and first place in that order: winners 9, 3,
  // 4 and 2 stand at those places in the results of the next test.
  const Stage stages[] = {
      {"tournament_prediction,tournament_stage1", {2, 5, 4, 7, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"tournament_prediction,tournament_stage2", {2, 5, 4, 7, 2, 7, 3, 6, 0, 0, 0, 0}},
      {"tournament_prediction,tournament_final", {2, 5, 4, 7, 2, 7, 3, 6, 9, 3, 4, 2}},
  };
  for (const Stage& stage : stages) {
    TestServer server({.scenario = stage.scenario});
    PlainClient client{server};
    const Value answer = client.Post("tournament/index");
    EXPECT_EQ(Winners(answer), stage.winners) << stage.scenario;
    EXPECT_FALSE(client.Post("tournament/bet", Bet({2, 4, 7, 3, 5, 6, 8, 9}))["_errors"].IsNull());
  }
  TestServer server({.scenario = "tournament_prediction,tournament_stage1"});
  PlainClient client{server};
  // Winners 2 and 4 head the fifth and sixth matches, losers 9 and 8 the seventh and eighth; the
  // final four still hold 0.
  EXPECT_THAT(Ints(client.Post("tournament/index")["tournament"], "side_a_guild_id"),
              ElementsAre(2, 3, 4, 7, 2, 4, 9, 8, 0, 0, 0, 0))
      << "the second stage pairs the first one's winners and losers";
}

TEST(TournamentRoutesTest, AfterTheFinalThePredictionEarnsTheOddsOfItsRightPlaces) {
  TestServer server({.scenario = "tournament_prediction,tournament_final"});
  PlainClient client{server};
  const Value answer = client.Post("tournament/index");
  EXPECT_THAT(Ints(answer["predict_results"], "result_guild_id"), ElementsAre(2, 7, 4, 5, 3, 6, 9, 8));
  // The bet has 4 and 7 swapped, and 8 and 9, so places 2, 3, 7 and 8 earn nothing. The other four
  // sum to 8.56, which gives 9.
  EXPECT_THAT(Ints(answer["predict_results"], "bet_guild_id"), ElementsAre(2, 4, 7, 5, 3, 6, 8, 9));
  // Places 1, 4, 5 and 6: 1.3 + 2.78 + 2.68 + 1.8, rounded up.
  EXPECT_EQ(answer["get_odds"], 9);
  EXPECT_EQ(answer["max_reward"], 1000);
  // What it earned waits in the present box, once however often the page is opened.
  client.Post("tournament/index");
  const Rows paid = server["presents"].Where({{"user_id", 1}, {"item_id", 30102}});
  // Both openings of the page came after the final, so a second payment would show as a second row
  // here.
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid.at(0).get()["amount"], 9);
}

TEST(TournamentRoutesTest, NoOpenTournamentRefusesEveryPath) {
  TestServer server;
  PlainClient client{server};
  for (const char* path : {"tournament/qualifying", "tournament/index", "tournament/bet"}) {
    EXPECT_FALSE(client.Post(path)["_errors"].IsNull()) << path;
  }
}

}  // namespace
}  // namespace olvane::server
