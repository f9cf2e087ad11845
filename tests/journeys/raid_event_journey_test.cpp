#include "model/preferences/setting_events.h"
#include "model/raid/user_raid.h"
#include "tests/support/field_journey_test.h"

namespace olvane {
namespace {

constexpr int RED_SLIME = 100;

class RaidEventJourney : public FieldJourneyTest {
 protected:
  RaidEventJourney() : FieldJourneyTest("raid") {}
};

TEST_F(RaidEventJourney, TheHomeGathersOrbsAndListsTheDaysMissions) {
  EnterWith({RED_SLIME});
  player.Sees("召喚石を集めてボスを呼ぼう").Sees("残り").Sees("デイリー").Shot("raid/home");

  Defeat(Slimes().front());
  WaitForSendings(1);
  EXPECT_EQ(server.Last(GET_ITEMS).Field("yellow_orb"), "0");
  EXPECT_GE(server["user_raids"].At(1)["raid_orb_red"].Int(), 3);
  player.Wait(1).Shot("raid/orb_gained");
  EXPECT_EQ(User::Me()->UserRaid()->RaidOrbRed, server["user_raids"].At(1)["raid_orb_red"].Int());

  player.Tap("デイリー").Sees("本日のミッション").Sees("ボスを2体たおそう").Wait(3).Shot("raid/missions");
  EXPECT_EQ(Setting::RaidEvent::ShowPopupEventMissionDay(), 3);
  player.Tap("閉じる").Wait(1).Tap("デイリー").Wait(1).DoesNotSee("ここにあるのが今日のミッションだよ♪");
}

}  // namespace
}  // namespace olvane
