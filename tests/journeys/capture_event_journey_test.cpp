#include <fmt/format.h>

#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "events/campaigns/event_daily_mission_list_popup.h"
#include "framework/date_time_util.h"
#include "home/home_quest_page.h"
#include "home/settings/screens.h"
#include "model/capture/user_capture.h"
#include "model/events/user_event_mission.h"
#include "model/preferences/setting_events.h"
#include "model/preferences/setting_home.h"
#include "shell/application/application_manager.h"
#include "shell/labels/sprite_label.h"
#include "shell/popups/popup_manager.h"
#include "tests/support/field_journey_test.h"
#include "tests/support/home_counts.h"
#include "tests/support/planned_notifications.h"
#include "tests/support/rows_stand.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {
namespace {

constexpr int MEDAL_SLIME = 90;

class CaptureEventJourney : public FieldJourneyTest {
 protected:
  CaptureEventJourney() : FieldJourneyTest("capture") {}
  // Gains that the test hands the field are counted on the home's frame, as a hunt's are at once.
  static void ShowTheFieldsGains() { World::FindComponent<HomeQuestPage>()->SyncComponents(); }
};

TEST_F(CaptureEventJourney, MedalPointsReachARewardAndTheDaysMissionsAreListed) {
  EnterWith({MEDAL_SLIME, MEDAL_SLIME});
  // The daily view counts the event's medal points towards their next reward, and says so: today's missions are
  // behind デイリー, in their list, which counts another figure.
  player.Sees("capture_medal").Sees("90").Sees("メダルP").Sees("次の報酬").Sees("残り").Shot("capture/home");
  EXPECT_THAT(player.Find("captureTimeLimitLabel")->Get<Label>()->PlainText(), testing::MatchesRegex("[0-9]+日"))
      << "the days left of the event";
  ExpectCountsClearOfTheSign(player);

  HuntAll();
  WaitForSendings(1);
  EXPECT_EQ(server.Last(GET_ITEMS).Field("capture_p"), "2");
  EXPECT_EQ(server["user_captures"].At(1)["point"].Int(), 100);
  player.Sees("100メダルP達成！\nジェムをGET♪\nこの調子でガンバロー！！").Shot("capture/reward_reached");
  // What the words say was got waits in the present box: the reward of 100 points, and nothing of 200.
  const server::Rows medalRewards =
      server["presents"].Where({{"user_id", server.Me().Id()}, {"reason", "メダルP報酬です。"}});
  ASSERT_EQ(medalRewards.size(), 1u);
  EXPECT_EQ(medalRewards.front().get()["item_id"].Int(), 31);
  EXPECT_EQ(medalRewards.front().get()["amount"].Int(), 5);
  EXPECT_EQ(server["user_event_missions"].At(1)["amount"].Int(), 30);
  player.WaitFor("メダル30P\n達成おめでとう〜♪\n報酬はプレゼントから受け取れるよ♪", 12);

  player.Tap("デイリー")
      .Sees("本日のミッション")
      .Sees("イベントの日替わり更新")
      .Sees("毎日 4:00")
      .Sees("今日メダルPを30ためよう");
  player.Sees("報酬:ギル×3,000").Sees("本日あと       出現！").Sees("3体").Wait(3);
  player.Sees("ここにあるのが今日のミッションだよ♪\n豪華報酬が手に入るから順番に達成して行ってね♪")
      .Shot("capture/missions");
  EXPECT_EQ(Setting::EventMission::ShowPopupEventMissionDay(), 3);
  player.Tap("閉じる").Wait(1).Tap("デイリー").Wait(1).DoesNotSee("ここにあるのが今日のミッションだよ♪");
}

// With the day's missions done, the デイリー button counts the lottery slimes left, as the server holds them: one comes
// with the next sending, and the button counts one fewer.
TEST_F(CaptureEventJourney, TheDaysMissionsDoneTheDailyButtonCountsTheLotterySlimesLeft) {
  server["user_event_missions"].At(1).Set({{"event_mission_id", 23}, {"amount", 150}});
  EnterWith({MEDAL_SLIME});
  const auto count = [&] { return player.Find("lotterySlime")->Get<SpriteLabel>()->Text(); };
  player.Sees("lotterySlimeFrame").WaitFor([&] { return count() == "3"; }, 5).Shot("capture/lottery_slimes_left");
  HuntAll();
  WaitForSendings(1);
  ASSERT_EQ(server["user_captures"].At(1)["rest_lottery_count"].Int(), 2);
  player.WaitFor([&] { return count() == "2"; }, 5);
}

// The field's gains are sent as it goes out of sight, and may be answered while the day's missions stand: the rows
// follow the player's mission as the answer brings it.
TEST_F(CaptureEventJourney, TheDaysMissionsFollowGainsAnsweredWhileTheListStands) {
  EnterWith({MEDAL_SLIME, MEDAL_SLIME});
  player.Tap("デイリー").Sees("今日メダルPを30ためよう");
  const auto countOfRow = [](int row) {
    const Ref<SceneObject> list = World::FindComponent<CaptureEventDailyMissionListPopup>()->Object();
    const Ref<SceneObject> count = list->Find(
        fmt::format("Window/Panel/content/listRoot/{:024}/missionProgressRoot/missionProgressCountLabel", row));
    return count ? count->Get<Label>()->PlainText() : "";
  };
  EXPECT_EQ(countOfRow(0), "20/30");
  // Medal slimes hunted before the list opened, whose sending leaves now: first a gain short of the goal, the mission
  // still in hand, then the rest of it.
  const auto send = [&](int points, int sendings) {
    Setting::Home::SetSavedSlashedEventSlimeCount(points / 5);
    Setting::Home::SetSavedCaptureP(points);
    Setting::Home::SetSavedSlimeHuntCount(points / 5);
    ShowTheFieldsGains();
    ApplicationManager::Instance()->GetItemsSoon();
    WaitForSendings(sendings);
    player.Wait(0.5f);
  };
  send(5, 1);
  EXPECT_EQ(server["user_event_missions"].At(1)["amount"].Int(), 25);
  EXPECT_EQ(countOfRow(0), "25/30") << "a gain within the mission in hand";
  send(5, 2);
  EXPECT_EQ(server["user_event_missions"].At(1)["amount"].Int(), 30);
  EXPECT_EQ(countOfRow(0), "30/30") << "the list stood as it opened";
  EXPECT_EQ(countOfRow(1), "0/80");
}

// The list left open over 04:00 gives way to the next day's missions, begun from nothing, as the list opened then would
// show them: it kept the day gone, with its progress, as today's.
TEST_F(CaptureEventJourney, TheDaysMissionsLeftOpenOverTheTurnOfTheDayShowTheNextDays) {
  EnterWith({MEDAL_SLIME, MEDAL_SLIME});
  player.Tap("デイリー").Sees("今日メダルPを30ためよう");
  const auto countOfRow = [](int row) {
    const Ref<SceneObject> list = World::FindComponent<CaptureEventDailyMissionListPopup>()->Object();
    const Ref<SceneObject> count = list->Find(
        fmt::format("Window/Panel/content/listRoot/{:024}/missionProgressRoot/missionProgressCountLabel", row));
    return count ? count->Get<Label>()->PlainText() : "";
  };
  player.Wait(2);
  ASSERT_EQ(countOfRow(0), "20/30");
  const Ref<SceneObject> rows =
      World::FindComponent<CaptureEventDailyMissionListPopup>()->Object()->FindById("listRoot");
  ExpectRowsStand(player, rows, 3, "the day's list, standing open");
  // From 10:00 to 04:30 of the next day.
  SkipTime(TimeSpan::FromHours(18.5));
  player.Wait(1);
  ExpectRowsStand(player, rows, 3, "the next day's list, once made");
  EXPECT_EQ(countOfRow(0), "0/30") << "the day gone's progress, shown as today's";
  EXPECT_EQ(countOfRow(2), "0/150");
  EXPECT_EQ(countOfRow(3), "") << "a row of the day gone kept";
  player.Shot("capture/missions_next_day");
  // A gain of the new day reaches the new day's rows, in the list still open.
  const int sent = server.Count(GET_ITEMS);
  Setting::Home::SetSavedSlashedEventSlimeCount(2);
  Setting::Home::SetSavedCaptureP(10);
  Setting::Home::SetSavedSlimeHuntCount(2);
  ShowTheFieldsGains();
  ApplicationManager::Instance()->GetItemsSoon();
  WaitForSendings(sent + 1);
  player.Wait(0.5f);
  EXPECT_EQ(countOfRow(0), "10/30") << "the new day's gain, shown on no row";
}

// A row of the player's of another day, yesterday's last or one of a day not come, tells nothing of today's missions:
// the list shows today's first begun and nothing cleared, as the server counts today's points into it.
TEST_F(CaptureEventJourney, TheDaysMissionsReadNoRowOfAnotherDayAsCleared) {
  const std::pair<std::int64_t, int> others[] = {{13, 10}, {31, 0}};  // a mission and the row's state
  bool started = false;
  for (const auto& [mission, state] : others) {
    SCOPED_TRACE(mission);
    server["user_event_missions"].At(1).Set({{"event_mission_id", mission}, {"state", state}, {"amount", 10}});
    if (started) player.Restart();
    started = true;
    EnterWith({MEDAL_SLIME});
    player.Tap("デイリー").Sees("今日メダルPを30ためよう").Wait(0.5f);
    const Ref<SceneObject> list = World::FindComponent<CaptureEventDailyMissionListPopup>()->Object();
    for (int row = 0; row < 3; ++row) {
      const Ref<SceneObject> item = list->Find(fmt::format("Window/Panel/content/listRoot/{:024}", row));
      ASSERT_TRUE(item) << row;
      EXPECT_FALSE(item->FindById("clearIcon")->ActiveSelf()) << row << " reads as cleared";
      EXPECT_EQ(item->FindById("nowMissionIcon")->ActiveSelf(), row == 0) << row;
    }
    EXPECT_EQ(
        list->Find(fmt::format("Window/Panel/content/listRoot/{:024}/missionProgressRoot/missionProgressCountLabel", 0))
            ->Get<Label>()
            ->PlainText(),
        "0/30");
  }
}

// A newer row of another day beside today's does not hide today's: the list reads today's row, as the server counts.
TEST_F(CaptureEventJourney, TheDaysMissionsReadTodaysRowBesideANewerOneOfAnotherDay) {
  server["user_event_missions"].At(1).Set({{"state", 0}, {"amount", 20}});
  server["user_event_missions"].Insert(
      {{"user_id", server.Me().Id()}, {"event_mission_id", 31}, {"state", 1}, {"amount", 10}});
  EnterWith({MEDAL_SLIME});
  player.Tap("デイリー").Sees("今日メダルPを30ためよう").Wait(0.5f);
  const Ref<SceneObject> list = World::FindComponent<CaptureEventDailyMissionListPopup>()->Object();
  EXPECT_EQ(
      list->Find(fmt::format("Window/Panel/content/listRoot/{:024}/missionProgressRoot/missionProgressCountLabel", 0))
          ->Get<Label>()
          ->PlainText(),
      "20/30");
}

// What the field sends may change when the next rare slime comes, and the reminder of it is planned anew.
TEST_F(CaptureEventJourney, TheNextRareSlimesReminderIsPlannedAfterASending) {
  constexpr int CAPTURE_REMINDER = 60001;
  server["user_captures"].At(1)["last_rare_captured_at"] = DateTimeUtil::NowUnixTime() - 3600;
  EnterWith({MEDAL_SLIME});
  ASSERT_FALSE(Seq::Contains(PlannedIds(), CAPTURE_REMINDER));
  HuntAll();
  WaitForSendings(1);
  EXPECT_TRUE(Seq::Contains(PlannedIds(), CAPTURE_REMINDER));
}

// Once the next rare slime has come, the reminder of it is withdrawn: the answer of a sending says one waits.
TEST_F(CaptureEventJourney, TheRareSlimesReminderIsWithdrawnOnceTheSlimeHasCome) {
  constexpr int CAPTURE_REMINDER = 60001;
  server["user_captures"].At(1)["last_rare_captured_at"] = DateTimeUtil::NowUnixTime() - 3600;
  EnterWith({MEDAL_SLIME, MEDAL_SLIME});
  Defeat(Slimes().at(0));
  WaitForSendings(1);
  ASSERT_TRUE(Seq::Contains(PlannedIds(), CAPTURE_REMINDER));
  server["user_captures"].At(1)["rare_token"] = 7;
  for (const Ref<HomeMonsterCtrl>& slime : Slimes()) {
    if (!slime->IsDamaged()) Defeat(slime);
  }
  WaitForSendings(2);
  EXPECT_FALSE(Seq::Contains(PlannedIds(), CAPTURE_REMINDER));
}

// The event's switch on the settings page is the server's, and the device's reminder of the next rare slime follows
// it both ways.
TEST_F(CaptureEventJourney, TheEventsSwitchWithdrawsAndBringsBackTheRareSlimesReminder) {
  static constexpr int CAPTURE_REMINDER = 60001;
  server["user_captures"].At(1)["last_rare_captured_at"] = DateTimeUtil::NowUnixTime() - 3600;
  EnterWith({MEDAL_SLIME});
  HuntAll();
  WaitForSendings(1);
  ASSERT_TRUE(Seq::Contains(PlannedIds(), CAPTURE_REMINDER));
  OpenPage<SettingsPage>().ScrollTo("メダルパニック関連").Tap("homeEventSprite");
  player.WaitFor([] { return !Seq::Contains(PlannedIds(), CAPTURE_REMINDER); });
  EXPECT_EQ(server.Last("notification_setting/set").Field("enabled"), "0");
  player.Tap("homeEventSprite").WaitFor([] { return Seq::Contains(PlannedIds(), CAPTURE_REMINDER); });
}

// During a fever the medal points that the field has gained and not yet sent count with the fever's scale, as the
// server counts them once they are sent: the total does not step up again when the answer comes.
TEST_F(CaptureEventJourney, PointsGainedInAFeverCountWithItsScaleBeforeTheyAreSent) {
  server.PauseActors();
  server::Row& held = server["user_captures"].At(1);
  held.Set({{"fever_at", server.Peek().Now() - 10},
            {"fever_to", server.Peek().Now() + 290},
            {"first_combo_at", server.Peek().Now() - 10},
            {"combo", 3},
            {"point_scale", 1.5}});
  EnterWith({MEDAL_SLIME, MEDAL_SLIME});
  const Rec<UserCapture> capture = User::Me()->UserCapture();
  ASSERT_TRUE(capture && capture->IsFever());
  const std::int64_t before = server["user_captures"].At(1)["point"].Int();
  const int sendings = server.Count(GET_ITEMS);
  HuntAll();
  ASSERT_EQ(server.Count(GET_ITEMS), sendings) << "the field sent its gains before they could be read";
  const int counted = User::Me()->UserCapture()->CapturePoint();
  WaitForSendings(sendings + 1);
  const std::int64_t after = server["user_captures"].At(1)["point"].Int();
  ASSERT_GT(after, before + 10) << "two medal slimes in a fever of 1.5 earn 8 points each";
  EXPECT_EQ(counted, after) << "the points not yet sent were counted without the fever's scale";
  EXPECT_EQ(User::Me()->UserCapture()->CapturePoint(), after);
}

TEST_F(CaptureEventJourney, AFeverOfTheGuildShowsItsCombosAndScale) {
  server.PauseActors();
  EnterWith({MEDAL_SLIME});
  server.StepActors();
  HuntAll();
  WaitForSendings(1);
  const Rec<UserCapture> capture = User::Me()->UserCapture();
  ASSERT_TRUE(capture && capture->IsFever());
  player.WaitFor("capture_fever_time", 3).Shot("capture/fever_start", 0.3f);
  player.Wait(3)
      .Sees("capture_fever_title")
      .Sees("コンボ")
      .Sees("倍率")
      .Sees("capture_combo_wait")
      .Shot("capture/fever");
  EXPECT_GE(capture->Combo, 2);
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

// The 0.3 s update only reads records and sets widgets: the next reward's thumbnails are made at the start and again
// only when a threshold is crossed.
TEST_F(CaptureEventJourney, TheNextRewardsThumbnailsAreMadeOnlyWhenAThresholdIsCrossed) {
  server["user_captures"].At(1)["point"] = 300;
  server["user_event_missions"].At(1)["amount"] = 29;
  EnterWith({MEDAL_SLIME});
  const auto thumbnails = [] { return World::FindComponents<ThumbCardCtrl>(); };
  ASSERT_EQ(thumbnails().size(), 1U) << "the orb at 400 points, in the view shown";
  const std::vector<Ref<ThumbCardCtrl>> first = thumbnails();
  player.Wait(3);
  EXPECT_EQ(thumbnails(), first) << "nine updates later, the same one";

  server["user_captures"].At(1)["point"] = 395;
  HuntAll();
  WaitForSendings(1);
  player.Wait(2);
  EXPECT_TRUE(thumbnails().empty()) << "past 400 the next reward is an item";
}

}  // namespace
}  // namespace olvane
