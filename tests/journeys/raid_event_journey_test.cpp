#include "events/raid/battle/raid_event_battle_ctrl.h"
#include "model/preferences/setting_events.h"
#include "model/raid/user_raid.h"
#include "tests/support/field_journey_test.h"

namespace olvane {
namespace {

constexpr int RED_SLIME = 100;
constexpr int GREEN_SLIME = 102;

class RaidEventJourney : public FieldJourneyTest {
 protected:
  RaidEventJourney() : FieldJourneyTest("raid") {
    // Bosses that two attacks fell.
    for (server::Row& boss : server["raid_bosses"].All()) boss.Set({{"hp_up_base", 1500}, {"hp_up_factor", 0}});
  }

  void HuntAll() {
    for (const Ref<HomeMonsterCtrl>& slime : Slimes()) Defeat(slime);
  }
  static Ref<RaidEventBattleCtrl> Battle() { return World::FindComponent<RaidEventBattleCtrl>(); }
  void WaitForIdle() {
    player.WaitFor([] { return Battle() && Battle()->IsIdle(); }, 10);
  }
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

TEST_F(RaidEventJourney, OrbsOfFourColoursSummonABossThatTheAttacksFell) {
  server.PauseActors();
  EnterWith({RED_SLIME, GREEN_SLIME});
  HuntAll();
  player.WaitFor([&] { return server.Count("raid_event/summon") == 1; }, 20);
  player.WaitFor("raid_appear", 10).Shot("raid/summon", 0.2f);
  WaitForIdle();
  player.Sees("raid_attack").Sees("raid_attack_full").Sees("1500/1500").Shot("raid/battle");

  player.Tap("raid_attack");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  EXPECT_EQ(server.Last("raid_event/attack").Field("attack_skill"), "1");
  EXPECT_EQ(server.Last("raid_event/attack").Field("use_powder_count"), "0");
  player.Wait(0.4f).Shot("raid/attack");
  WaitForIdle();
  player.Tap("raid_attack_full");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 2; });
  EXPECT_EQ(server.Last("raid_event/attack").Field("attack_skill"), "2");
  player.WaitFor("raid_defeated", 10).Shot("raid/defeat", 0.3f);
  player.WaitFor([&] { return server.Count("raid_event/result") == 1; }, 10);
  player.WaitFor("獲得報酬", 10).Wait(1).Shot("raid/result_rewards");
  player.TapAt({360, 200}).WaitFor("あなたの順位", 5).Wait(1).Shot("raid/result_supporters");
  player.TapAt({360, 200});
  player.WaitFor("召喚石を集めてボスを呼ぼう", 20).Shot("raid/home_after");
}

TEST_F(RaidEventJourney, PowderAndTheHornBeforeACallForHelpThatBringsSupporters) {
  server.PauseActors();
  server["user_raids"].At(1).Set({{"raid_orb_red", 3}, {"raid_orb_green", 3}, {"rp", 5}});
  for (server::Row& boss : server["raid_bosses"].All()) boss.Set({{"hp_up_base", 30000}});
  EnterWith({});
  player.Tap("raid_summon_button");
  player.WaitFor([&] { return server.Count("raid_event/summon") == 1; }, 20);
  WaitForIdle();

  player.Tap("raid_attack").WaitFor("RPが足りません", 5).Tap("2個").Wait(0.5f).Shot("raid/powder");
  player.Tap("raid_attack");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  EXPECT_EQ(server.Last("raid_event/attack").Field("use_powder_count"), "2");
  WaitForIdle();

  player.Tap("raid_horn").WaitFor("アイテム使用", 5).Tap("使う");
  player.WaitFor([&] { return server.Count("raid_event/use_fever_item") == 1; });
  player.Wait(1.5f).Sees("raid_horn_disabled").Sees("raid_attack_bonus").Shot("raid/fever");

  player.Tap("raid_help")
      .WaitFor("救援依頼", 5)
      .Tap("フォロワー")
      .Wait(0.3f)
      .Shot("raid/support_popup")
      .Tap("救援を送る");
  player.WaitFor([&] { return server.Count("raid_event/rescue_request") == 1; });
  EXPECT_EQ(server.Last("raid_event/rescue_request").Field("rescue_type"), "101");
  CloseAlert();
  player.Wait(1.5f).Sees("4:5");

  server.StepActors();
  server.StepActors();
  player.WaitFor("raid_balloon_panel", 10).Shot("raid/supporters", 0.3f);
  EXPECT_GE(server["raid_battle_members"].Count({{"user_raid_boss_battle_id", Battle()->Battle()->Id}}), 2);
}

TEST_F(RaidEventJourney, AGuildMatesCallIsJoinedFromTheHomeList) {
  server.PauseActors();
  EnterWith({});
  player.Tap("raid_support_button").WaitFor("救援要請", 5).Wait(1).Shot("raid/rescue_list");
  player.Tap("ギルド救援");
  player.WaitFor([&] { return server.Count("raid_event/entry") == 1; }, 10);
  WaitForIdle();
  player.Sees("raid_attack_guild").Shot("raid/rescue_battle");
  player.Tap("raid_attack_guild");
  player.WaitFor([&] { return server.Count("raid_event/attack") == 1; });
  EXPECT_EQ(server["user_raids"].At(1)["rp"].Int(), 80) << "a guild mate's first call costs nothing";
}

}  // namespace
}  // namespace olvane
