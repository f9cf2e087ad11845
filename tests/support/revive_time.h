#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "server/guild_battle_sim.h"
#include "tests/support/test_server.h"

namespace olvane {

// A text that gives the time to the player's revival, "あと0:42…", gives the server's: the moment of the player's
// faint there and its rule of how long a faint lasts.
inline void ExpectTheServersTimeToRevive(TestServer& server, const std::string& text) {
  constexpr std::string_view LEFT = "あと";
  const std::size_t at = text.find(LEFT);
  ASSERT_NE(at, std::string::npos) << text;
  int minutes = -1, seconds = -1;
  ASSERT_EQ(std::sscanf(text.c_str() + at + LEFT.size(), "%d:%d", &minutes, &seconds), 2) << text;
  std::optional<std::int64_t> stunAt;
  for (const server::Row& seat : server.Peek()["guild_battle_members"].Where({{"user_id", server.Me().Id()}})) {
    if (seat["hp"].Int() <= 0 && !seat["stun_at"].IsNull()) stunAt = seat["stun_at"].Int();
  }
  ASSERT_TRUE(stunAt) << "the server holds the player standing: " << text;
  const std::int64_t left = *stunAt + server::battle::ReviveSeconds(server.Peek()) - server.Peek().Now();
  EXPECT_NEAR(minutes * 60 + seconds, left, 1) << text;
}

}  // namespace olvane
