#include "model/livebattle/guild_data_manager.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

class GuildBattleLiveJourney : public JourneyTest {
 protected:
  GuildBattleLiveJourney() : JourneyTest("guild_battle_running") {}

  Player& EnterBattle() {
    SignIn();
    return OpenPage("Page/GuildBattlePage", {}, "GuildBattle");
  }
};

TEST_F(GuildBattleLiveJourney, BothGuildsFightOnByThemselvesAndEveryActionReachesTheLogByPush) {
  EnterBattle().Sees("暁の旅団").Sees("蒼穹騎士団");
  EXPECT_EQ(server.Count("guild_battles/init"), 1);
  player.Wait(40);
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  ASSERT_TRUE(state);
  EXPECT_GE(state->BattleLogs.size(), 2u);
  EXPECT_GT(state->GuildBattle->Status->BattleP + state->GuildBattle->EnemyStatus->BattleP, 184200 + 152900);
  player.Shot("guildbattle/live_mid_fight");
}

}  // namespace
}  // namespace olvane
