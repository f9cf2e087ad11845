#include <map>
#include <string>
#include <vector>

#include "engine/widgets/sprite.h"
#include "home/settings/screens.h"
#include "platform/notifications.h"
#include "platform/paths.h"
#include "shell/debug/debug_console_options.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/audio_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/planned_notifications.h"

namespace olvane {
namespace {

class SettingsJourney : public JourneyTest {
 protected:
  bool IsOn(const std::string& id) { return player.Find(id)->Get<Sprite>()->SpriteName() == "btn_on"; }
};

TEST_F(SettingsJourney, VolumeAndSwitchesSurviveARestart) {
  OpenPage<SettingsPage>().Shot("settings/top");
  EXPECT_THAT(PlannedIds(), testing::ElementsAre(20001, 20002, 20003));
  player.Tap("bgmSlider").Tap("battleStartSprite");
  EXPECT_THAT(PlannedIds(), testing::IsEmpty());

  server.Next("notification_setting/set").Errors("変更できません。");
  player.Tap("countdownPresentSprite").Sees("変更できません。").Tap("閉じる");
  EXPECT_TRUE(IsOn("countdownPresentSprite"));
  player.Tap("countdownPresentSprite").WaitFor([&] { return !IsOn("countdownPresentSprite"); });
  // The call to join a battle is the server's switch too, and turns once the server has it.
  const bool joinCalls = IsOn("battleJoinNotificationSprite");
  player.Tap("battleJoinNotificationSprite").WaitFor([&] { return IsOn("battleJoinNotificationSprite") != joinCalls; });
  EXPECT_EQ(server.Last("notification_setting/set").Field("enabled"), joinCalls ? "0" : "1");
  player.Tap("otherStampSizeButton").Shot("settings/bottom").Restart();

  OpenPage<SettingsPage>();
  EXPECT_NEAR(AudioManager::getBGMVolume(), 0.5f, 0.05f);
  EXPECT_FALSE(IsOn("battleStartSprite"));
  player.ScrollTo("countdownPresentSprite");
  EXPECT_FALSE(IsOn("countdownPresentSprite"));
  EXPECT_NE(IsOn("battleJoinNotificationSprite"), joinCalls);
}

// Each of the device's own switches keeps its own side: turned alone, it alone reads turned after a restart.
TEST_F(SettingsJourney, EachSwitchOfTheDeviceShowsItsOwnSideAgain) {
  const std::vector<std::string> switches = {"beforeBattleStartSprite", "battleStartSprite", "beforeBattleEndSprite",
                                             "battleEndSprite",         "maxMpSprite",       "dragonGuerrillaSprite"};
  OpenPage<SettingsPage>();
  std::map<std::string, bool> before;
  for (const std::string& each : switches) {
    player.ScrollTo(each);
    before[each] = IsOn(each);
  }
  for (const std::string& turned : switches) {
    player.ScrollTo(turned).Tap(turned).Restart();
    OpenPage<SettingsPage>();
    for (const std::string& each : switches) {
      player.ScrollTo(each);
      EXPECT_EQ(IsOn(each), before[each] != (each == turned)) << each << ", after " << turned << " was turned";
    }
    player.Tap(turned);
  }
}

TEST_F(SettingsJourney, AReminderOutlivesTheRunAndComesAgainTheNextDay) {
  OpenPage<SettingsPage>().Restart();
  SkipTime(TimeSpan::FromHours(2));
  player.Sees("召喚バトル開始！");
  EXPECT_THAT(PlannedIds(), testing::Contains(20001));
}

// The smaller pages lead to each other. Their shares and push switches do nothing yet: a tap leaves the page as it
// was and sends nothing, and each of the migration's buttons only names what it is for in a dialog.
TEST_F(SettingsJourney, TheSmallerPagesLeadToEachOther) {
  OpenPage<SettingsTopPage>().Shot("settings/small_top");
  for (const char* share : {"Twitter", "Facebook", "LINE", "メール"}) player.Tap(share).Wait(0.5f);
  EXPECT_FALSE(PopupManager::IsPopupShowing()) << "a share opened a window";
  WaitForPage<SettingsTopPage>().Sees("友だちに教える").Tap("プッシュ通知設定").Sees("設定トップへ");
  player.Tap(Target("ON").Beside("バトル開始10分前")).Tap(Target("OFF").Beside("イベントのお知らせ")).Wait(0.5f);
  EXPECT_EQ(server.Count("notification_setting/set"), 0);
  WaitForPage<SettingsPushPage>().Shot("settings/push").Tap("設定トップへ");
  WaitForPage<SettingsTopPage>().Tap("データの引き継ぎ");
  for (const char* button : {"パスワード入力", "パスワード発行", "引き継ぎについて"}) player.Tap(button).Tap("閉じる");
  WaitForPage<SettingsMigrationPage>().Tap("設定トップへ");
  WaitForPage<SettingsTopPage>();
}

TEST_F(SettingsJourney, TheDebugConsoleRunsItsOptions) {
  settings = "EnableDebugConsole,True\nShowDebugInfo,True";
  player.Sees("FPS:").Tap("DEBUG").Shot("settings/debug");
  const std::filesystem::path sounds = Paths::Data() / "asset_bundle/sounds";
  player.Tap(Target("実行").Beside("キャッシュ削除:曲"));
  EXPECT_FALSE(std::filesystem::exists(sounds / "bgm"));
  EXPECT_TRUE(std::filesystem::exists(sounds / "se"));
  player.Tap(Target("実行").Beside("キャッシュ削除:効果音"));
  EXPECT_FALSE(std::filesystem::exists(sounds / "se"));
  player.Tap(Target("実行").Beside("キャッシュ削除:効果音"));

  player.Tap(Target("flag").Beside("最終結果演出を強制表示"));
  EXPECT_FALSE(DebugConsoleOptions::Current().Region_IsShowFinalResult());
  player.Tap(Target("flag").Beside("ユニオンバトル設定全体の有効化"));
  EXPECT_TRUE(DebugConsoleOptions::Current().Region_IsShowFinalResult());
}

}  // namespace
}  // namespace olvane
