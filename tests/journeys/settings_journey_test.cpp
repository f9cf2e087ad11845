/*
 * Plays the settings screens as a player would and checks that a choice is more than drawn: it has
 * to take effect, reach the device or the server that keeps it, and read the same after a restart.
 * The tests act through `player`, script refusals and read requests through `server`, and look
 * into the game's own managers for what is in force. A restart leaves the page, so a test that
 * goes on to read the page opens it again first. The rest covers planned reminders, the smaller
 * settings pages and the debug console.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/notifications/notification_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/controls/slider.h"
#include "engine/widgets/sprite.h"
#include "framework/date_time_util.h"
#include "home/settings/screens.h"
#include "model/notifications/notification_setting.h"
#include "model/notifications/user_notification_setting.h"
#include "model/preferences/setting.h"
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
  // Reads the picture drawn, not the stored setting, so a switch that waits for the server still
  // reads its old side. Any sprite name other than "btn_on" counts as off.
  bool IsOn(const std::string& id) { return player.Find(id)->Get<Sprite>()->SpriteName() == "btn_on"; }
};

TEST_F(SettingsJourney, VolumeAndSwitchesSurviveARestart) {
  OpenPage<SettingsPage>().Shot("settings/top");
  EXPECT_THAT(PlannedIds(), testing::ElementsAre(20001, 20002, 20003));
  // The tap on the slider brings the volume to about 0.5, checked after the restart. Turning this
  // one switch clears all three planned reminders.
  player.Tap("bgmSlider").Tap("battleStartSprite");
  EXPECT_THAT(PlannedIds(), testing::IsEmpty());

  // The refusal is queued before the tap and used up by it: the switch has to stay on, and the
  // same tap made again then goes through.
  server.Next("notification_setting/set").Errors("変更できません。");
  player.Tap("countdownPresentSprite").Sees("変更できません。").Tap("閉じる");
  EXPECT_TRUE(IsOn("countdownPresentSprite"));
  player.Tap("countdownPresentSprite").WaitFor([&] { return !IsOn("countdownPresentSprite"); });
  // The call to join a battle is the server's switch too, and turns once the server has it.
  const bool joinCalls = IsOn("battleJoinNotificationSprite");
  // The starting side is read, not assumed, so the check holds either way: from on, the request
  // carries "0"; from off, "1".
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
  // Each round turns one switch, restarts, and compares all six, so a switch stored under
  // another's key shows up as a second change or a missing one.
  for (const std::string& turned : switches) {
    player.ScrollTo(turned).Tap(turned).Restart();
    OpenPage<SettingsPage>();
    for (const std::string& each : switches) {
      player.ScrollTo(each);
      // The inequality flips the expected side for the turned switch alone: one that was on gives
      // true != true, so off; for the others it is before != false, so unchanged.
      EXPECT_EQ(IsOn(each), before[each] != (each == turned)) << each << ", after " << turned << " was turned";
    }
    // Turned back so that the next round starts from `before` again; otherwise two switches would
    // differ from it.
    player.Tap(turned);
  }
}

// In a world where the page offers all it has (a monthly pack runs, and an event of the home's), each choice made
// on it is read back after a restart exactly as chosen: on the page, where the device keeps it, and in force (the
// volume that the sound plays at, the server's switch).
class EverySettingJourney : public JourneyTest {
 protected:
  EverySettingJourney() : JourneyTest("monthly_pack") {
    // The event's term opens a minute before the world's start and runs a day past it, so it is
    // still on after the restart.
    server["capture_events"].Insert(
        {{"term_from", TestServer::START - 60}, {"term_to", TestServer::START + 86400}, {"label", "メダルパニック"}});
  }
};

TEST_F(EverySettingJourney, EachChoiceReadsBackExactlyAsChosenAfterARestart) {
  using Type = NotificationManager::LOCAL_NOTIFICATION_TYPE;
  using Kind = NotificationSetting::KIND;
  const auto source = [](const char* id) {
    return AudioManager::Instance()->Object()->FindById(id)->Get<AudioSource>()->Volume();
  };
  // Sides are given as 1 or 0 in a double, so that switches and sliders go through the same
  // comparisons.
  const auto side = [this](const char* id) -> double {
    return player.ScrollTo(id).Find(id)->Get<Sprite>()->SpriteName() == "btn_on";
  };
  // What the server keeps of one of its switches: on, until the player has turned it.
  const auto kept = [this](Kind kind) -> double {
    // No row means the player has never turned the switch, which counts as on.
    const auto rows = server.Peek()["user_notification_settings"].Where(
        {{"user_id", 1}, {"notification_setting_id", static_cast<int>(kind)}});
    return rows.empty() || rows.front().get()["enabled"].Bool();
  };
  // One control of the page: how to change it, how the page shows it, and every other place that
  // must agree with what is shown.
  struct Choice {
    const char* control;
    std::function<void()> choose;
    std::function<double()> shown;
    // Where the device keeps it, and what is in force.
    std::vector<std::function<double()>> held;
  };
  const auto slider = [this](const char* id) { return player.ScrollTo(id).Find(id)->Get<Slider>()->Value(); };
  // The inner functions copy `id`, `side` and `type`, because they are called long after this
  // helper has returned.
  const auto local = [&](const char* id, Type type) {
    return Choice{id,
                  [this, id] { player.ScrollTo(id).Tap(id); },
                  [side, id] { return side(id); },
                  {[type]() -> double { return NotificationManager::GetNotificationEnabled(type); }}};
  };
  const auto onServer = [&](const char* id, Kind kind) {
    return Choice{
        id,
        [this, id, side] {
          // The server's switches turn only after its answer, so the choice is finished once the
          // shown side differs from the one before the tap.
          const double before = side(id);
          player.ScrollTo(id).Tap(id).WaitFor([&] { return side(id) != before; });
        },
        [side, id] { return side(id); },
        {[kept, kind] { return kept(kind); }, [kind]() -> double { return UserNotificationSetting::IsEnabled(kind); }}};
  };
  const std::vector<Choice> choices{
      {"seSlider",
       [this] { player.Drag("seSlider", {-40, 0}); },
       [slider] { return slider("seSlider"); },
       {[] { return Setting::Audio::SEVolume(); }, [] { return AudioManager::getSEVolume(); },
        [source] { return source("seAudioSource"); }, [source] { return source("seLoopAudioSource"); }}},
      {"bgmSlider",
       [this] { player.Drag("bgmSlider", {-120, 0}); },
       [slider] { return slider("bgmSlider"); },
       {[] { return Setting::Audio::BGMVolume(); }, [] { return AudioManager::getBGMVolume(); },
        [source] { return source("bgmAudioSource"); }}},
      {"otherStampSizeButton",
       [this] { player.ScrollTo("otherStampSizeButton").Tap("otherStampSizeButton"); },
       [side] { return side("otherStampSizeButton"); },
       {[]() -> double { return Setting::GameSetting::IsStampSizeSmall(); }}},
      local("beforeBattleStartSprite", Type::BeforeGuildBattleStart),
      local("battleStartSprite", Type::GuildBattleStart),
      local("beforeBattleEndSprite", Type::BeforeGuildBattleEnd),
      local("battleEndSprite", Type::GuildBattleEnd),
      local("maxMpSprite", Type::MaxMP),
      local("dragonGuerrillaSprite", Type::DragonGuerrilla),
      local("monthlyPackSprite", Type::MonthlyPack),
      onServer("countdownPresentSprite", Kind::TreasureBox),
      onServer("battleJoinNotificationSprite", Kind::BattleJoin),
      onServer("homeEventSprite", Kind::Capture),
  };

  OpenPage<SettingsPage>();
  std::vector<double> chosen;
  for (const Choice& choice : choices) {
    const double before = choice.shown();
    choice.choose();
    chosen.push_back(choice.shown());
    // Without this, a control that ignored the player would pass, since an unchanged value also
    // reads back the same.
    EXPECT_NE(chosen.back(), before) << choice.control << " took no choice";
    for (const auto& held : choice.held) EXPECT_FLOAT_EQ(held(), chosen.back()) << choice.control << ", as chosen";
  }
  // A single restart follows all the choices, so one that overwrites another is caught too.
  player.Shot("settings/every_choice").Restart();
  OpenPage<SettingsPage>();
  for (std::size_t each = 0; each < choices.size(); ++each) {
    const Choice& choice = choices[each];
    EXPECT_FLOAT_EQ(choice.shown(), chosen[each]) << choice.control << ", shown after the restart";
    for (const auto& held : choice.held) {
      EXPECT_FLOAT_EQ(held(), chosen[each]) << choice.control << ", kept and in force after the restart";
    }
  }
}

TEST_F(SettingsJourney, AReminderOutlivesTheRunAndComesAgainTheNextDay) {
  // Opening the page gets the game running with its reminders planned; after the restart only the
  // clock moves, so the reminder has to come from the plan that was kept.
  OpenPage<SettingsPage>().Restart();
  SkipTime(TimeSpan::FromHours(2));
  player.Sees("召喚バトル開始！");
  EXPECT_THAT(PlannedIds(), testing::Contains(20001));
}

// A reminder that fell due while the game was away was told by the device then: back in the game, it is dropped and
// not told again.
TEST_F(SettingsJourney, AReminderDueWhileTheGameWasAwayIsNotToldAgainOnItsReturn) {
  StartGame();
  std::vector<Notifications::Planned> pending = Notifications::Current().Pending();
  // Stops the test here, as the smallest element of an empty list must not be dereferenced.
  ASSERT_FALSE(pending.empty());
  const Notifications::Planned first = *std::ranges::min_element(pending, {}, &Notifications::Planned::fireAt);
  const std::int64_t now = DateTimeUtil::NowUnixTime();
  ASSERT_GT(first.fireAt, now);
  player.Minimize();
  // Lands 20 seconds past the earliest reminder: one due in 600 seconds means a skip of 620. The
  // game is minimized first, so the reminder falls due while it is away.
  SkipTime(TimeSpan::FromSeconds(static_cast<double>(first.fireAt - now + 20)));
  player.Restore();
  for (const Notifications::Planned& plan : Notifications::Current().Pending()) {
    EXPECT_GT(plan.fireAt, DateTimeUtil::NowUnixTime()) << plan.message << " is past and still planned";
  }
  // Leaves a late notice time to appear before its absence is checked.
  player.Wait(3);
  EXPECT_FALSE(player.CanSee(first.message)) << "told again on the return";
}

// The smaller pages lead to each other. Their shares and push switches do nothing yet: a tap leaves the page as it
// was and sends nothing, and each of the migration's buttons only names what it is for in a dialog.
TEST_F(SettingsJourney, TheSmallerPagesLeadToEachOther) {
  OpenPage<SettingsTopPage>().Shot("settings/small_top");
  for (const char* share : {"Twitter", "Facebook", "LINE", "メール"}) player.Tap(share).Wait(0.5f);
  EXPECT_FALSE(PopupManager::IsPopupShowing()) << "a share opened a window";
  WaitForPage<SettingsTopPage>().Sees("友だちに教える").Tap("プッシュ通知設定").Sees("設定トップへ");
  // The same ON and OFF words stand in several rows, so each is picked by the label beside it.
  player.Tap(Target("ON").Beside("バトル開始10分前")).Tap(Target("OFF").Beside("イベントのお知らせ")).Wait(0.5f);
  EXPECT_EQ(server.Count("notification_setting/set"), 0);
  WaitForPage<SettingsPushPage>().Shot("settings/push").Tap("設定トップへ");
  WaitForPage<SettingsTopPage>().Tap("データの引き継ぎ");
  // Each dialog is closed before the next button is tapped.
  for (const char* button : {"パスワード入力", "パスワード発行", "引き継ぎについて"}) player.Tap(button).Tap("閉じる");
  WaitForPage<SettingsMigrationPage>().Tap("設定トップへ");
  WaitForPage<SettingsTopPage>();
}

TEST_F(SettingsJourney, TheDebugConsoleRunsItsOptions) {
  // Set before the player's first step, so that the game starts with the console enabled.
  settings = "EnableDebugConsole,True\nShowDebugInfo,True";
  player.Sees("FPS:").Tap("DEBUG").Shot("settings/debug");
  const std::filesystem::path sounds = Paths::Data() / "asset_bundle/sounds";
  // The two cache options are run one at a time to show that clearing the music leaves the sound
  // effects in place.
  player.Tap(Target("実行").Beside("キャッシュ削除:曲"));
  EXPECT_FALSE(std::filesystem::exists(sounds / "bgm"));
  EXPECT_TRUE(std::filesystem::exists(sounds / "se"));
  player.Tap(Target("実行").Beside("キャッシュ削除:効果音"));
  EXPECT_FALSE(std::filesystem::exists(sounds / "se"));
  // Run once more with the folder already gone: the console has to carry on and take the taps that
  // follow.
  player.Tap(Target("実行").Beside("キャッシュ削除:効果音"));

  player.Tap(Target("flag").Beside("最終結果演出を強制表示"));
  // The flag alone is not enough: it reads false until the switch for the whole region is turned
  // on as well.
  EXPECT_FALSE(DebugConsoleOptions::Current().Region_IsShowFinalResult());
  player.Tap(Target("flag").Beside("ユニオンバトル設定全体の有効化"));
  EXPECT_TRUE(DebugConsoleOptions::Current().Region_IsShowFinalResult());
}

}  // namespace
}  // namespace olvane
