#include <gtest/gtest.h>

#include "base/wall_clock.h"
#include "framework/times.h"
#include "model/preferences/setting_social.h"
#include "social/fav_actions.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

// A greeting counts for the game day, which turns at 04:00 as the server's does, not at midnight: greeted before
// midnight still counts until 04:00, and greeted between midnight and 04:00 counts no more from 04:00 on.
TEST(GreetedToday, TheGreetingCountsUntilTheGameDayTurnsAtFour) {
  ManualWallClock clock{DateTime(2024, 6, 12, 10, 0, 0)};
  LoadTable("global_settings", {{"id", "switch_day_hour"}, {1, 4}});
  const auto June = [](int day, int hour, int minute = 0) { return DateTime(2024, 6, day, hour, minute, 0); };
  const struct {
    DateTime greetedAt, lookedAt;
    bool greeted;
  } cases[] = {
      {June(12, 10), June(12, 23, 59), true},   {June(12, 23), June(13, 0, 30), true},
      {June(12, 23), June(13, 3, 59), true},    {June(12, 23), June(13, 4), false},
      {June(13, 0, 30), June(13, 3, 59), true}, {June(13, 0, 30), June(13, 4), false},
      {June(13, 0, 30), June(13, 10), false},   {June(13, 3, 59), June(13, 4, 1), false},
      {June(13, 4), June(14, 3, 59), true},     {June(12, 3, 59), June(12, 4), false},
  };
  std::vector<std::int64_t> kept;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    kept.insert(kept.end(), {100 + std::int64_t(i), cases[i].greetedAt.Ticks()});
  Setting::Fav::SetGreetedToday(kept);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Times::SetServerTime(cases[i].lookedAt);
    EXPECT_EQ(FavActions::GreetedToday(100 + std::int64_t(i)), cases[i].greeted) << "case " << i;
  }
}

}  // namespace
}  // namespace olvane
