#include <gtest/gtest.h>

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

}  // namespace
}  // namespace olvane
