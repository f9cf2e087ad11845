#include "base/per_run.h"
#include "engine/scene/clock.h"
#include "net/user_key_util.h"
#include "platform/http.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

PerRun<int> counter;

using DriverJourney = JourneyTest;

TEST_F(DriverJourney, OnlyADelayedAnswerTakesGameTime) {
  Launch();
  for (const double delay : {0.0, 3.0}) {
    server.Next("nowhere").Delay(delay).Body("late");
    const double start = Clock::RealTime();
    const auto transfer = HttpClient::Current().Get(server.Url() + "nowhere", HttpKind::Answer);
    player.WaitFor([&] { return transfer->isDone; });
    EXPECT_NEAR(Clock::RealTime() - start, delay, 0.06);
  }
}

TEST_F(DriverJourney, ARestartKeepsTheDataFolderAndNothingElse) {
  Launch();
  *counter = 1;
  UserKeyUtil::SetUserKey("another key");
  player.Restart();
  EXPECT_EQ(*counter, 0);
  EXPECT_EQ(UserKeyUtil::UserKey(), "another key");
}

}  // namespace
}  // namespace olvane
