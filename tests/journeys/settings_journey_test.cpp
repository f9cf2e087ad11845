#include "engine/widgets/sprite.h"
#include "home/settings/screens.h"
#include "platform/notifications.h"
#include "platform/paths.h"
#include "shell/debug/debug_console_options.h"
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
  player.Tap("otherStampSizeButton").Shot("settings/bottom").Restart();

  OpenPage<SettingsPage>();
  EXPECT_NEAR(AudioManager::getBGMVolume(), 0.5f, 0.05f);
  EXPECT_FALSE(IsOn("battleStartSprite"));
  player.ScrollTo("countdownPresentSprite");
  EXPECT_FALSE(IsOn("countdownPresentSprite"));
}

TEST_F(SettingsJourney, AReminderOutlivesTheRunAndComesAgainTheNextDay) {
  OpenPage<SettingsPage>().Restart();
  SkipTime(TimeSpan::FromHours(2));
  player.Sees("召喚バトル開始！");
  EXPECT_THAT(PlannedIds(), testing::Contains(20001));
}

TEST_F(SettingsJourney, TheSmallerPagesLeadToEachOther) {
  OpenPage<SettingsTopPage>().Shot("settings/small_top").Tap("プッシュ通知設定").Sees("設定トップへ");
  player.Shot("settings/push").Tap("設定トップへ").Tap("データの引き継ぎ").Tap("パスワード発行").Tap("閉じる");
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
