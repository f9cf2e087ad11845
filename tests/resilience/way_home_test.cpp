#include "engine/scene/world.h"
#include "events/raid/battle/raid_event_battle_ctrl.h"
#include "tests/resilience/resilience_test.h"

namespace olvane {
namespace {

// A raid battle whose RP has run out takes no back key, and its RP comes back one every three minutes: the way on is
// the window that its attack opens, whose powder strikes the boss, or, with none held, whose way to the shop leads off.
class WayHomeJourney : public ResilienceTest, public testing::WithParamInterface<int> {
 protected:
  WayHomeJourney() : ResilienceTest("raid") {}
};

TEST_P(WayHomeJourney, LeadsFromARaidBattleWhoseRpHasRunOutThroughThePowderWindow) {
  server.PauseActors();
  // The guild mate's call, its boss felled by a few blows, and no other call to answer instead.
  server["user_raid_boss_battles"].At(1).Set({{"hp", 1500}});
  server["user_raids"].At(1).Set({{"rp", 0}, {"rp_updated_at", server.World().Now()}});
  server["user_items"].FindBy({{"user_id", 1}, {"item_id", 21}})->Set({{"amount", GetParam()}});
  StartGame();
  ASSERT_TRUE(FindsTheWayHome());
  player.Tap("raid_support_button").WaitFor("救援要請", 5).Wait(1).Tap("ギルド救援");
  player.WaitFor([&] { return server.Count("raid_event/entry") == 1; }, 10);
  // The guild's free blow, which takes no RP, is struck first.
  player.WaitFor(
      [] {
        const Ref<RaidEventBattleCtrl> battle = World::FindComponent<RaidEventBattleCtrl>();
        return battle && battle->IsIdle();
      },
      10);
  player.Tap("raid_attack_guild");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  EXPECT_TRUE(FindsTheWayHome());
}

// With powder, and with none.
INSTANTIATE_TEST_SUITE_P(Powder, WayHomeJourney, testing::Values(5, 0));

}  // namespace
}  // namespace olvane
