#include <gmock/gmock.h>

#include "tests/server/plain_client.h"

namespace olvane::server {
namespace {

TEST(GuildBattleRoutesTest, AnEndedBattleIsTotalledIntoHistoriesRewardsAndStamps) {
  TestServer server({.scenario = "guild_battle_running"});
  PlainClient client{server};
  server["guild_battle_stamps"].Insert(
      {{"id", 1}, {"start_at", TestServer::START - kDay}, {"end_at", TestServer::START + kDay}});
  EXPECT_EQ(client.Post("guild_battles/match")["guild_battle"]["id"], 11);
  // The week's records follow from the histories from the first tick on.
  server.SetNow(TestServer::START + 1);
  const Row summaryBefore = server["guild_summaries"].AtBy({{"guild_id", 1}});
  const Row enemySummaryBefore = server["guild_summaries"].AtBy({{"guild_id", 2}});
  const std::int64_t ratingBefore[] = {server["guilds"].At(1)["rating"].Int(), server["guilds"].At(2)["rating"].Int()};
  // The day's rule halves what a skill costs, here 10 AP.
  client.Post("guild_battles/init");
  const std::int64_t apBefore = server["users"].At(1)["ap"].Int();
  ASSERT_TRUE(client.Post("guild_battles/action", {{"kind", "Assault"}, {"skill_id", "102"}})["_errors"].IsNull());
  EXPECT_EQ(apBefore - server["users"].At(1)["ap"].Int(), 5);

  // The battle ends in 15 minutes, and the minute of loss time follows: its result is known at once.
  for (Time at = 10; at < 16 * kMinute; at += 10) server.SetNow(TestServer::START + at);
  EXPECT_FALSE(client.Post("guild_battles/match")["guild_battle"].IsNull());
  server.SetNow(TestServer::START + 15 * kMinute + kMinute);
  const Value answer = client.Post("guild_battles/match");
  EXPECT_TRUE(answer["guild_battle"].IsNull());
  const Row& ours = server["guild_battle_histories"].AtBy({{"guild_battle_id", 11}, {"guild_id", 1}});
  const Row& theirs = server["guild_battle_histories"].AtBy({{"guild_battle_id", 11}, {"guild_id", 2}});
  ASSERT_NE(ours["battle_p"], theirs["battle_p"]);
  const bool won = ours["battle_p"].Int() > theirs["battle_p"].Int();
  EXPECT_EQ(ours["judge"], won ? 1 : 2);
  EXPECT_EQ(theirs["judge"], won ? 2 : 1);
  // The winner's rating rises by a step and the loser's falls by one; each side's row names both as they are after it.
  EXPECT_EQ(server["guilds"].At(1)["rating"].Int() - ratingBefore[0], won ? 16 : -16);
  EXPECT_EQ(server["guilds"].At(2)["rating"].Int() - ratingBefore[1], won ? -16 : 16);
  EXPECT_EQ(server["guilds"].At(2)["diff_rating"].Int(), won ? -16 : 16);
  EXPECT_EQ(ours["_rating"], server["guilds"].At(1)["rating"]);
  EXPECT_EQ(theirs["_rating"], server["guilds"].At(2)["rating"]);
  EXPECT_EQ(ours["_enemy_rating"], theirs["_rating"]);
  EXPECT_EQ(theirs["_enemy_rating"], ours["_rating"]);
  ASSERT_FALSE(ours["front_mvp_user_id"].IsNull());
  ASSERT_FALSE(ours["back_mvp_user_id"].IsNull());
  const Row& mine =
      server["user_guild_battle_histories"].AtBy({{"guild_battle_history_id", ours.Id()}, {"user_id", 1}});
  EXPECT_EQ(mine["total_used_ap"], 5);
  // Each MVP is first of its line in the figure that made them MVP.
  EXPECT_EQ(server["user_guild_battle_histories"].AtBy(
                {{"guild_battle_history_id", ours.Id()}, {"user_id", ours["front_mvp_user_id"]}})["given_damage_rank"],
            1);
  EXPECT_EQ(server["user_guild_battle_histories"].AtBy(
                {{"guild_battle_history_id", ours.Id()}, {"user_id", ours["back_mvp_user_id"]}})["given_yell_rank"],
            1);
  // Both guilds' records count the result since their founding, in the term and in the week.
  const std::string winner = won ? "1" : "2";
  const std::string loser = won ? "2" : "1";
  for (const auto& [guild, result] : {std::pair{winner, "wins"}, std::pair{loser, "loses"}}) {
    const Row& before = guild == "1" ? summaryBefore : enemySummaryBefore;
    const Row& after = server["guild_summaries"].AtBy({{"guild_id", std::stoi(guild)}});
    for (const char* scope : {"", "current_", "weekly_"}) {
      const std::string column = fmt::format("{}{}_count", scope, result);
      EXPECT_EQ(after[column].Int(), before[column].Int() + 1) << guild << " " << column;
    }
    EXPECT_EQ(after["draws_count"], before["draws_count"]);
  }
  const Row& summary = server["guild_summaries"].AtBy({{"guild_id", 1}});
  // The week holds what the history shows of it.
  const Time week = StartOfWeek(server.World().Now());
  EXPECT_EQ(
      summary["weekly_wins_count"].Int() + summary["weekly_loses_count"].Int() + summary["weekly_draws_count"].Int(),
      static_cast<std::int64_t>(server["guild_battle_histories"]
                                    .Where({{"guild_id", 1}})
                                    .Filter([&](const Row& h) { return StartOfWeek(h["start_at"].Int()) == week; })
                                    .size()));
  EXPECT_EQ(summary["max_gained_bp"].Int(), std::max(summaryBefore["max_gained_bp"].Int(), ours["battle_p"].Int()));
  EXPECT_EQ(server["user_guild_battle_histories"].Count({{"guild_battle_history_id", ours.Id()}}),
            server["guild_battle_members"].Count({{"guild_battle_match_id", 11}}));
  EXPECT_GT(server["unclaimed_battle_rewards"].Count({{"user_id", 1}}), 0);
  EXPECT_EQ(server["user_guild_battle_stamps"].AtBy({{"user_id", 1}})["counter"], 1);

  const Value histories = client.Post("my_guilds/histories", {{"page", "1"}, {"guild_id", "1"}, {"rows", "10"}});
  ASSERT_FALSE(histories["histories"]["list"].Items().empty());
  EXPECT_EQ(histories["histories"]["list"].Items().front()["guild_battle_id"], 11);
  EXPECT_EQ(histories["daily_rating_hash"]["1"]["ally"], server["guilds"].At(1)["rating"]);
}

// A world that holds no battle of its own still fights every slot that the header counts to: as joining closes, the
// player's guild meets an enemy, and the battle runs at its start.
TEST(GuildBattleRoutesTest, EverySlotThatThePlayersHeaderCountsToHoldsAMatch) {
  // The last leaves the player alone in the guild, which is matched as well.
  for (const auto& [scenario, alone] : {std::pair{"region_battle", false}, {"bingo", false}, {"bingo", true}}) {
    SCOPED_TRACE(std::string(scenario) + (alone ? ", alone" : ""));
    TestServer server({.scenario = scenario});
    if (alone) {
      for (const Row& member : server["guild_users"].Where({{"guild_id", 1}})) {
        if (member["user_id"] != 1) server["guild_users"].Erase(member.Id());
      }
      server["guilds"].At(1)["users_count"] = 1;
    }
    PlainClient client{server};
    client.Post("guild_battles/match");
    const Time day = StartOfDay(static_cast<Time>(TestServer::START));
    for (const Time slot : {12 * kHour, 19 * kHour, 22 * kHour}) {
      const Time start = day + slot;
      server.SetNow(static_cast<double>(start - 31 * kMinute));
      EXPECT_TRUE(client.Post("guild_battles/match")["guild_battle"].IsNull()) << "no enemy before joining closes";
      server.SetNow(static_cast<double>(start - 30 * kMinute));
      const Value decided = client.Post("guild_battles/match")["guild_battle"];
      ASSERT_FALSE(decided.IsNull());
      EXPECT_EQ(decided["start_at"], start);
      EXPECT_FALSE(decided["enemy_match"]["guild_id"].IsNull());
      EXPECT_NE(decided["enemy_match"]["guild_id"], decided["guild_id"]);
      // Each side of the new battle begins at nothing.
      EXPECT_EQ(decided["side"], 1);
      EXPECT_EQ(decided["enemy_match"]["side"], 2);
      for (const char* figure : {"battle_p", "max_assault_combo", "max_yell_combo", "max_shoot_combo"}) {
        EXPECT_EQ(decided[figure], 0) << figure;
        EXPECT_EQ(decided["enemy_match"][figure], 0) << figure;
      }
      EXPECT_FALSE(decided["enemy_match"]["guild_battle_members"].Items().empty());
      // Joining stays closed until the start, and the slot keeps its one battle.
      server.SetNow(static_cast<double>(start - 29 * kMinute));
      EXPECT_EQ(server["guild_battles"].Count({{"start_at", start}}), 1);
      server.SetNow(static_cast<double>(start + kMinute));
      client.Post("guild_battles/init");
      EXPECT_EQ(server["users"].At(1)["battle_start_at"], start) << "the header names the battle that runs";
      // It is fought and totalled, and the next slot's comes in its turn.
      for (Time at = start + 2 * kMinute; at <= start + 32 * kMinute; at += kMinute)
        server.SetNow(static_cast<double>(at));
      EXPECT_EQ(server["guild_battle_histories"].Count({{"start_at", start}, {"guild_id", 1}}), 1);
    }
  }
}

// Through a term of the kings or of the tournament those events make the battles: joining closes on no match of its
// own.
TEST(GuildBattleRoutesTest, NoSlotIsMatchedThroughATermOfTheKingsOrOfTheTournament) {
  for (const char* scenario : {"king_vuvevu", "tournament_stage1"}) {
    SCOPED_TRACE(scenario);
    TestServer server({.scenario = scenario});
    PlainClient client{server};
    client.Post("guild_battles/match");
    const std::size_t battles = server["guild_battles"].All().size();
    const Time day = StartOfDay(static_cast<Time>(TestServer::START));
    for (const Time slot : {19 * kHour, 22 * kHour}) {
      server.SetNow(static_cast<double>(day + slot - 30 * kMinute));
      client.Post("guild_battles/match");
      EXPECT_EQ(server["guild_battles"].All().size(), battles) << "the slot at " << slot / kHour;
    }
  }
}

TEST(GuildBattleRoutesTest, AFilteredLogKeepsWhatItsSwitchesLeaveOnAndOnlyForTheGuildsOwnBattles) {
  TestServer server;
  PlainClient client{server};
  const Pairs page{{"guild_battle_id", "2"}, {"page", "1"}, {"rows", "50"}};
  const auto count = [&](Pairs form) {
    return client.Post("guild_battles/filtered_logs", form)["logs"]["total_count"];
  };
  const std::int64_t all = count(page).Int();
  const std::int64_t enemies = server["guild_battle_logs"].Count({{"guild_battle_id", 2}, {"guild_id", 2}});
  const std::int64_t enemyHearts =
      server["guild_battle_logs"].Count({{"guild_battle_id", 2}, {"guild_id", 2}, {"kind", 100}});
  Pairs withoutEnemySkills = page;
  withoutEnemySkills.push_back({"enemy_skill", "0"});
  EXPECT_EQ(count(withoutEnemySkills), all - enemies + enemyHearts);

  server["guild_battle_matches"].At(3)["guild_id"] = 5;
  EXPECT_FALSE(client.Post("guild_battles/filtered_logs", page)["_errors"].IsNull());
}

TEST(GuildBattleRoutesTest, AWishToFightInTheBackMovesThePlannedPlace) {
  TestServer server;
  PlainClient client{server};
  const Value before = client.Post("guild_battles/match")["ranks"];
  const Value after =
      client.Post("my_guilds/register_daily_want_back", {{"at", "1"}, {"want_back", "1"}, {"number", "2"}})["ranks"];
  EXPECT_LT(before.Items()[4].Int(), 5);
  EXPECT_EQ(after.Items()[4], 7);
  EXPECT_EQ(after.Items()[3], before.Items()[3]);
  EXPECT_FALSE(client.Post("my_guilds/register_want_back", {{"want_back", "1"}, {"number", "4"}})["_errors"].IsNull());
}

// A player has five cheers in a battle, one for each mate who fights in it; each is refused by its reason.
TEST(GuildBattleRoutesTest, CheersGoToSeatedMatesOnceEachUpToTheLastOfTheFive) {
  TestServer server({.scenario = "guild_battle_running"});
  PlainClient client{server};
  client.Post("guild_battles/init");
  const auto cheer = [&](const Value& userId) {
    const Value answer = client.Post("guild_battles/cheer", {{"user_id", std::to_string(userId.Int())}});
    return answer["_errors"].IsNull() ? std::string() : answer["_errors"].Items().front().Text();
  };
  std::vector<Value> mates;
  for (const Row& seat : server["guild_battle_members"].Where({{"guild_battle_match_id", 11}})) {
    if (seat["user_id"].Int() != 1) mates.push_back(seat["user_id"]);
  }
  ASSERT_GT(mates.size(), 5u);
  EXPECT_EQ(cheer(1), "自分にはエールを送れません。");
  EXPECT_EQ(cheer(999'999), "バトルに参加していないメンバーです。");
  for (int given = 0; given < 5; ++given) EXPECT_EQ(cheer(mates[given]), "") << "cheer no. " << given + 1;
  EXPECT_EQ(cheer(mates[0]), "すでにエールを送りました。");
  EXPECT_EQ(cheer(mates[5]), "エールの残り回数がありません。");
  EXPECT_EQ(server["guild_battle_cheers"].Count({{"guild_battle_id", 11}, {"user_id", 1}}), 5);
}

}  // namespace
}  // namespace olvane::server
