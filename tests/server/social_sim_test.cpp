#include <gtest/gtest.h>

#include <string>

#include "server/players.h"
#include "tests/support/test_server.h"

namespace olvane {
namespace {

// Over a day, guild mates and followers leave greetings for the ready-made player, and his greeting letter is new.
TEST(SocialSim, GuildMatesAndFollowersGreetTheReadyMadePlayerOverADay) {
  TestServer server;
  const int before = server["user_messages"].Count({{"user_id", 1}});
  server.SetNow(TestServer::START + 24 * 3600);
  const auto greetings = server["user_messages"].Where({{"user_id", 1}});
  EXPECT_GE(static_cast<int>(greetings.size()), before + 10);
  const auto* letter = server["user_letters"].FindBy({{"user_id", 1}, {"kind", 3}});
  ASSERT_NE(letter, nullptr);
  EXPECT_GT((*letter)["lettered_at"].Int(), static_cast<std::int64_t>(TestServer::START));
}

// The player who plays was seen at his last call in his guild's member rows, though his own row was written hours ago.
TEST(SocialSim, ThePlayerWasSeenAtHisLastCallInHisMemberRow) {
  TestServer server;
  const std::int64_t now = static_cast<std::int64_t>(TestServer::START) + 600;
  server["users"].At(1)["_played_at"] = now;
  const server::Row* row = server["guild_users"].FindBy({{"user_id", 1}});
  ASSERT_NE(row, nullptr);
  EXPECT_LT((*row)["login_at"].Int(), now);
  EXPECT_EQ(server::DescribeMember(server.World(), *row)["login_at"].Int(), now);
  // A row written after his last call keeps its own moment.
  server["guild_users"].AtBy({{"user_id", 1}})["login_at"] = now + 60;
  EXPECT_EQ(server::DescribeMember(server.World(), *row)["login_at"].Int(), now + 60);
}

// A mate who has just talked in the guild's chat or struck in its battle was seen then: their member row, which the
// member list shows as last seen, is no older than what they did.
TEST(SocialSim, MatesWhoTalkOrFightWereSeenWhenTheyDidIt) {
  for (const std::string scenario : {"", "guild_battle_running"}) {
    TestServer server(TestServer::Options{.scenario = scenario});
    server["users"].At(1)["_session"] = "signed-in";
    server.SetNow(TestServer::START + 15 * 60);
    const auto lastSeen = [&](const server::Value& userId) {
      const server::Row* member = server["guild_users"].FindBy({{"user_id", userId}});
      return member ? member->operator[]("login_at").Int() : -1;
    };
    int acts = 0;
    for (const server::Row& message : server["guild_messages"].All()) {
      if (message["created_at"].Int() <= static_cast<std::int64_t>(TestServer::START) || message["user_id"] == 1)
        continue;
      ++acts;
      EXPECT_GE(lastSeen(message["user_id"]), message["created_at"].Int())
          << scenario << " " << message["user_id"].Text();
    }
    for (const server::Row& log : server["guild_battle_logs"].All()) {
      if (log["skill_id"].IsNull() || log["created_at"].Int() <= static_cast<std::int64_t>(TestServer::START)) continue;
      if (lastSeen(log["user_id"]) < 0 || log["user_id"] == 1) continue;
      ++acts;
      EXPECT_GE(lastSeen(log["user_id"]), log["created_at"].Int()) << scenario << " " << log["user_id"].Text();
    }
    EXPECT_GT(acts, 0) << scenario;
  }
}

}  // namespace
}  // namespace olvane
