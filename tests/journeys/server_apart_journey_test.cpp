// The memory measure plays against a server in a process of its own: the game goes round against it as against one
// in this process, on the same virtual clock.

#include <stdexcept>

#include "guildbattle/live/screens.h"
#include "home/screens.h"
#include "model/livebattle/guild_data_manager.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

class ServerApartJourney : public JourneyTest {
 protected:
  ServerApartJourney() : JourneyTest(TestServer::Options{.scenario = "long_journey", .isApart = true}) {}
};

TEST_F(ServerApartJourney, ItsClockRunsTheGuildBattleAndItsAnswersAndPushesComeAsFromOneInThisProcess) {
  StartGame().Tap("battleButtonInBattle");
  WaitForPage<GuildBattlePage>().Sees("暁の旅団");
  player.Tap("攻撃").Tap("紅蓮斬").WaitFor([] { return GuildDataManager::Instance()->EnableUIUpdate(); }).Wait(2);
  EXPECT_EQ(GuildDataManager::Instance()->ActionPoint, 55) << "the attack's cost";
  const DateTime lastLog = GuildDataManager::Instance()->BattleLogs.back()->CreatedAt;
  player.Tap("ホーム");
  WaitForPage<HomeQuestPage>();
  // Past the end of the running battle that the long journey's world stands on, the battle goes on, and the others
  // fought on in the meantime.
  SkipTime(TimeSpan::FromMinutes(30));
  player.Wait(1).Tap("battleButtonInBattle");
  WaitForPage<GuildBattlePage>().Sees("暁の旅団");
  EXPECT_GT(GuildDataManager::Instance()->BattleLogs.back()->CreatedAt, lastLog + TimeSpan::FromMinutes(29));

  EXPECT_THROW(server.World(), std::logic_error);
  EXPECT_THROW(server.Count("*"), std::logic_error) << "a log that stays empty";
  EXPECT_THROW(server.Next("home/init"), std::logic_error) << "a fault that is never put in";
}

}  // namespace
}  // namespace olvane
