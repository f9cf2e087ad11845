#include <algorithm>
#include <cctype>

#include "engine/controls/scroll_view.h"
#include "engine/render/placement.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "home/missions/home_mission_list_popup.h"
#include "home/missions/screens.h"
#include "home/presents/present_item_ctrl.h"
#include "home/presents/screens.h"
#include "model/preferences/setting_home.h"
#include "model/social/letter.h"
#include "model/social/user_letter.h"
#include "model/user/user.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/story_steps.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

class LoginBonusJourney : public JourneyTest {
 protected:
  LoginBonusJourney() : JourneyTest("login_bonus") {}

  Player& TapOn() { return player.Sees("タップして次へ").TapAt({360, 640}).Wait(0.6f); }
  void WaitUntilClosed() {
    player.WaitFor([] { return !PopupManager::IsPopupShowing(); });
  }
};

TEST_F(LoginBonusJourney, SheetsFollowInTheirOrderAndCannotBeBackedOutOf) {
  server["login_rewards"].At(1)["sort_order"] = 9;
  server["login_reward_items"].At(205).Set({{"item_id", nullptr}, {"card_id", 10005}});
  server["login_reward_items"].At(204)["milestone_login_reward_item_id"] = 203;

  // Each sheet says where its rewards went: they wait in the present box, which counts them once the sheets close.
  StartGame().Sees("ありがとう！3日目の報酬だよ♪").Sees("あと2回でGET!!").Sees("暁の勇者アルテア");
  player.Sees("報酬はプレゼントボックスに届いています");
  player.Sees("タップして次へ").Shot("login/campaign").Back().Sees("バックキーが使用できない画面です");
  TapOn().Sees("EventLoginBonusInfoTextTexture").Shot("login/information", 3);
  TapOn()
      .Sees("ログインありがとうございます！")
      .Sees("こちらをプレゼントいたします♪")
      .Sees("星のかけら")
      .Sees("ドラゴンの牙")
      .Sees("あと3回でGET!!")
      .Sees("報酬はプレゼントボックスに届いています");
  player.Shot("login/normal");
  TapOn();
  WaitUntilClosed();
  EXPECT_EQ(User::Me()->PresentsCount, 6);
  player.Wait(2).Tap("missionButton").Sees("デイリー");
}

TEST_F(LoginBonusJourney, LastDaysAndRowsThatTheTablesLack) {
  const auto granted = [](int sheet, int day) {
    return server::Row{{"id", day}, {"login_reward_id", sheet}, {"counter", day}};
  };
  server["login_reward_items"].At(104)["counter"] = 40;
  server.Next("home/init")
      .Add({{"user_login_rewards", server::List{granted(99, 1), granted(1, 4), granted(1, 3), granted(2, 5)}}});

  StartGame().Sees("スライムパウダー").Sees("タップして次へ").DoesNotSee("次回のプレゼント").DoesNotSee("回でGET!!");
  TapOn().Sees("最後までよくがんばったね！").Sees("login_sheet_complete").Shot("login/complete");
  EXPECT_FALSE(player.CanSee("次回のプレゼント")) << "nothing follows the campaign's last day";
  TapOn();
  WaitUntilClosed();
}

// A sheet that has come round again counts the logins to its milestone from its first day.
TEST_F(LoginBonusJourney, ASheetBegunAgainCountsToItsMilestoneFromTheFirstDay) {
  server["login_reward_items"].At(107)["milestone_login_reward_item_id"] = 103;
  server.Next("home/init")
      .Add({{"user_login_rewards", server::List{server::Row{{"id", 1}, {"login_reward_id", 1}, {"counter", 0}}}}});
  StartGame().Sees("次回のプレゼント").Sees("あと3回でGET!!").Shot("login/begun_again");
  TapOn();
  WaitUntilClosed();
}

TEST_F(LoginBonusJourney, ALongAbsenceBringsTheComebackSheet) {
  server::Row& visit = server["last_visits"].First();
  visit["day"] -= 20 * server::kDay;
  server["login_rewards"].EraseWhere({{"kind", 1}});
  server["login_rewards"].EraseWhere({{"kind", 2}});

  StartGame().Sees("スライムパウダー");
  for (int taps = 0; taps < 20 && PopupManager::IsPopupShowing(); ++taps) player.TapAt({360, 640}).Wait(0.5f);
  WaitUntilClosed();
}

// The comeback sheet is offered to a player away for two weeks or more, and opens on its first day.
class ComebackJourney : public LoginBonusJourney, public testing::WithParamInterface<int> {};

TEST_P(ComebackJourney, TwoWeeksAwayOrMoreBringsTheComebackSheetOnItsFirstDay) {
  const int daysAway = GetParam();
  const bool isComeback = daysAway >= 14;
  server["last_visits"].First()["day"] = server.World().Today() - daysAway * server::kDay;
  server["login_rewards"].EraseWhere({{"kind", 1}});
  server["login_rewards"].EraseWhere({{"kind", 2}});

  StartGame();
  if (isComeback) {
    // Today's reward, the next day's, then the milestone's, a tap apart, on a board of the sheet's five days with
    // none stamped before today, and no term: the sheet is the player's own.
    player.Sees("1日目の報酬だよ！").Sees("スライムパウダー\n5個").DoesNotSee("termLabel");
    const Ref<SceneObject> board = player.Find("days5Root");
    for (int day = 1; day <= 5; ++day) EXPECT_EQ(board->FindDeep(fmt::format("day_{}", day))->ChildCount(), 1) << day;
    player.Shot(fmt::format("login/comeback_{}_days", daysAway));
    const auto tapUntil = [&](const char* text) {
      for (int taps = 0; taps < 6 && !player.CanSee(text); ++taps) player.TapAt({360, 640}).Wait(0.6f);
      player.Sees(text);
    };
    tapUntil("ギル\n30,000ギル");
    tapUntil("あと2回のログインで");
    player.Sees("レアガチャ剣\n2本").Shot(fmt::format("login/comeback_{}_days_milestone", daysAway));
    for (int taps = 0; taps < 20 && PopupManager::IsPopupShowing(); ++taps) player.TapAt({360, 640}).Wait(0.5f);
    WaitUntilClosed();
  } else {
    player.Wait(3);
    EXPECT_FALSE(player.CanSee("日目の報酬だよ！"));
  }
  const auto progress = server.Peek()["user_login_rewards"].FindBy({{"user_id", 1}, {"login_reward_id", 4}});
  ASSERT_EQ(progress != nullptr, isComeback) << daysAway << " days away";
  if (progress) EXPECT_EQ((*progress)["counter"], 1);
  EXPECT_EQ(server.Peek()["presents"].Count({{"user_id", 1}, {"reason", "おかえりログインボーナス1日目の報酬です。"}}),
            isComeback ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Absences, ComebackJourney, testing::Values(13, 14, 15));

using MissionJourney = JourneyTest;

TEST_F(MissionJourney, ClearedMissionsAreStampedAndPaidIntoThePresentBox) {
  server["general_mission_rewards"].EraseWhere({{"general_mission_id", 204}});
  StartGame().Tap("missionButton");
  ReadStory(player).Sees("達成おめでとう〜♪").Sees("mission_stamp_clear").Sees("毎日16:00").Shot("missions/daily", 1);
  EXPECT_EQ(server.Last("home/accept_mission_rewards").Field("term_kind"), "0");
  EXPECT_EQ(Setting::Home::LastCheckedUserGeneralWeeklyMissionId(), 0);

  player.Tap("ウィークリー").Sees("06/16 16:00").Sees("mission_stamp_clear").Wait(1.5f);
  EXPECT_EQ(server.Last("home/accept_mission_rewards").Field("term_kind"), "1");
  EXPECT_GT(Setting::Home::LastCheckedUserGeneralWeeklyMissionId(), 0);
  player.Tap("イベント").Sees("花の歌姫フローラ 1体").Shot("missions/event");
  EXPECT_FALSE(server.Last("home/accept_mission_rewards").Has("term_kind"));
  player.Tap("デイリー").Wait(0.5f);
  EXPECT_EQ(server.Count("home/accept_mission_rewards"), 3);

  player.Tap("presentButtonObject");
  WaitForPage<PresentPage>();
  player.Sees("「あいさつを1回しよう」の達成報酬です。").Sees("「ガチャを10回引こう」の達成報酬です。");
}

// The guide that greets the first visit speaks of every tab the list shows, the event's one included.
TEST_F(MissionJourney, TheGuideNamesEveryTabTheListShows) {
  StartGame().Tap("missionButton").WaitFor(StoryManager::IsShowRoot);
  std::string guide;
  for (int line = 0; line < 8 && StoryManager::IsShowRoot() && !StoryManager::IsShowMiniTutorialInfo(); ++line) {
    player.Wait(1.5f);
    for (const std::string& text : player.VisibleTexts()) guide += text + "\n";
    player.TapAt({360, 1000}).Wait(0.2f);
  }
  ReadStory(player).Sees("デイリー").Sees("ウィークリー").Sees("イベント");
  EXPECT_EQ(guide.find("2種類"), std::string::npos) << guide;
  for (const char* tab : {"デイリー", "ウィークリー", "イベント"}) {
    EXPECT_NE(guide.find(std::string(tab) + "ミッション"), std::string::npos) << tab << " untold in: " << guide;
  }
}

// The newest mission id of a tab on the server.
std::int64_t NewestId(server::Rows missions) {
  std::int64_t newest = 0;
  for (const server::Row& mission : missions) newest = std::max(newest, mission.Id());
  return newest;
}

TEST_F(MissionJourney, OpensOnTheFirstTabWithRewardsAndMarksOnlyTabsWithUnseenMissions) {
  SkipMiniTutorials();
  server["user_general_missions"].Where({{"general_mission_id", 102}}).at(0).get()["cleared_at"] = nullptr;
  StartGame();
  const std::int64_t newestDaily = NewestId(server["user_general_missions"].Where({{"term_kind", 0}}));
  const std::int64_t newestWeekly = NewestId(server["user_general_missions"].Where({{"term_kind", 1}}));
  Setting::Home::SetLastCheckedUserGeneralDailyMissionId(static_cast<int>(newestDaily));
  Setting::Home::SetLastCheckedUserGeneralWeeklyMissionId(static_cast<int>(newestWeekly - 1));

  player.Tap("missionButton").Sees("06/16 16:00").Sees("mission_stamp_clear");
  EXPECT_EQ(server.Last("home/accept_mission_rewards").Field("term_kind"), "1");
  EXPECT_EQ(Setting::Home::LastCheckedUserGeneralWeeklyMissionId(), newestWeekly);
  // Of each tab, in order, whether the sprite of that name shows.
  const auto shows = [&](const std::string& sprite) {
    std::vector<bool> shown;
    for (const auto& mark : player.Find("objectForEvent")->GetAllInChildren<Sprite>(Inactive::Include)) {
      if (mark->SpriteName() == sprite) shown.push_back(mark->Object()->ActiveSelf());
    }
    return shown;
  };
  const auto marks = [&] { return shows("badge_new"); };
  EXPECT_EQ(shows("tab_on"), (std::vector{false, true, false}));
  // Daily has been seen, weekly is seen now, and the event's missions are new.
  EXPECT_EQ(marks(), (std::vector{false, false, true}));
  player.Shot("missions/new_marks", 1);

  player.Tap("イベント").Sees("花の歌姫フローラ 1体");
  EXPECT_EQ(marks(), (std::vector{false, false, false}));
  EXPECT_EQ(Setting::Home::LastCheckedUserSeasonMissionId(), NewestId(server["user_season_missions"].All()));
  EXPECT_EQ(Setting::Home::LastCheckedUserGeneralDailyMissionId(), newestDaily);
}

TEST_F(MissionJourney, ARefusalFreesTheScreenAndAMissingWeekDoesNoHarm) {
  SkipMiniTutorials();
  server.Next("my/remake_missions").Errors({"更新できません。"});
  StartGame().Tap("missionButton").Sees("更新できません。").Tap("閉じる");
  player.WaitFor([] { return !PopupManager::IsPopupShowing() && !BlockManager::IsBlock(); });

  server["user_general_missions"].EraseWhere({{"term_kind", 1}});
  server["general_missions"].EraseWhere({{"_term_kind", 1}});
  server["season_missions"].Clear();
  for (server::Row& mission : server["user_general_missions"].All()) {
    mission.Set({{"amount", mission["goal"]}, {"cleared_at", mission["expired_at"]}});
  }
  OpenPopup<HomeMissionListPopup>({.openTab = MissionType::WEEKLY});
  player.Sees("ウィークリーコンプリート報酬").DoesNotSee("イベント").Tap("デイリー").Sees("mission_stamp_complete");
  player.Shot("missions/all_clear", 1.5f).Tap("閉じる").WaitFor([] { return !PopupManager::IsPopupShowing(); });
}

// The list left open over the day's renewal shows none of the day gone: it says the missions were renewed and opens
// again, on the tab it stood on, with the new day's missions as the server holds them.
TEST_F(MissionJourney, AListLeftOpenOverTheDaysRenewalOpensAgainWithTheNewDay) {
  SkipMiniTutorials();
  // Nothing cleared waits, so that the list opens on the day's tab with no stamps.
  for (const auto& [mission, amount] : {std::pair{102, 0}, std::pair{203, 9}}) {
    server["user_general_missions"]
        .Where({{"general_mission_id", mission}})
        .at(0)
        .get()
        .Set({{"cleared_at", nullptr}, {"amount", amount}});
  }
  StartGame().Tap("missionButton").Sees("18/30").Tap("ウィークリー").Sees("212/500");
  ASSERT_EQ(server.Count("my/remake_missions"), 1);
  player.Wait(1);
  EXPECT_FALSE(player.CanSee("ミッションが更新されました。")) << "the day still runs";
  EXPECT_FALSE(KsLoadingManager::IsShowing()) << "the list stands under a loading sign";
  // The renewal waits for the screen to be free, as of a request on its way.
  BlockManager::Show();
  SkipTime(TimeSpan::FromHours(6));
  player.Wait(2);
  EXPECT_FALSE(player.CanSee("ミッションが更新されました。")) << "the notice over a request on its way";
  BlockManager::Hide();
  player.Sees("ミッションが更新されました。").Shot("missions/renewed").Tap("閉じる");
  player.WaitFor([&] { return server.Count("my/remake_missions") == 2; });
  player.Sees("212/500").Tap("デイリー").Sees("0/30").DoesNotSee("18/30");
  EXPECT_EQ(server["user_general_missions"].Where({{"general_mission_id", 101}}).at(0).get()["amount"].Int(), 0)
      << "the new day's row";
  player.Tap("閉じる").WaitFor([] { return !PopupManager::IsPopupShowing(); });
}

// Past the day's change, missions whose term has gone are not listed, even while the records still hold them (here the
// renewal answers with nothing new): the week's, whose term runs on, stay.
TEST_F(MissionJourney, MissionsPastTheirTermAreNotListed) {
  SkipMiniTutorials();
  StartGame();
  SkipTime(TimeSpan::FromHours(6) + TimeSpan::FromMinutes(1));
  server.Next("my/remake_missions").Replace({});
  player.Tap("missionButton").Tap("ウィークリー").Sees("212/500").Tap("デイリー").Wait(0.5f);
  EXPECT_FALSE(player.CanSee("18/30")) << "the day gone's";
  player.Tap("閉じる").WaitFor([] { return !PopupManager::IsPopupShowing(); });
}

// A popup that goes while its opening still waits for the server takes its opening with it, and the screen is free.
TEST_F(MissionJourney, APopupGoneWhileItOpensFreesTheScreen) {
  SkipMiniTutorials();
  server.Next("my/remake_missions").Delay(2);
  StartGame().Tap("missionButton").Wait(0.5f);
  ASSERT_TRUE(BlockManager::IsBlock() && KsLoadingManager::IsShowing());
  World::FindComponent<HomeMissionListPopup>()->Object()->Destroy();
  player.Wait(3).WaitFor([] { return !BlockManager::IsBlock() && !KsLoadingManager::IsShowing(); }, 1);
  EXPECT_FALSE(World::FindComponent<HomeMissionListPopup>());
  player.Tap("missionButton").Sees("デイリー").Tap("閉じる").WaitFor([] { return !PopupManager::IsPopupShowing(); });
}

using PresentJourney = JourneyTest;

// The menu's badge counts the presents that wait up to 99, and says "+99" past them, on a badge wide enough for two
// figures.
TEST_F(PresentJourney, TheMenusBadgeCountsThePresentsThatWaitUpTo99) {
  const auto waiting = [&] { return server["presents"].Count({{"user_id", 1}, {"deleted_at", nullptr}}); };
  const std::tuple<int, const char*, float> cases[] = {{5, "5", 40}, {99, "99", 55}, {100, "+99", 55}};
  bool started = false;
  for (const auto& [count, shown, width] : cases) {
    SCOPED_TRACE(count);
    while (waiting() < count) {
      server["presents"].Insert({{"user_id", 1},
                                 {"item_id", 31},
                                 {"amount", 1},
                                 {"created_at", TestServer::START},
                                 {"reason", "メンテナンスのお詫びです。"}});
    }
    server.Me()["presents_count"] = count;
    if (started) player.Restart();
    started = true;
    StartGame().Tap("menuButton").Sees(Target("numLabel").In("presentBadge"));
    EXPECT_EQ(player.Find("presentBadge")->FindById("numLabel")->Get<Label>()->Text(), shown);
    EXPECT_EQ(player.Find("presentBadge")->FindById("badgeRoot")->Get<Sprite>()->Size().x, width);
    player.Back();
  }
}

TEST_F(PresentJourney, ReceivingOneThenAllMovesThemToTheHistory) {
  StartGame().Tap("menuButton").Tap("PresentButton").Sees("氷の魔術師ノーラ").Shot("presents/list");
  EXPECT_EQ(server.Last("my/presents").Field("sort_order"), "Desc");
  const int powder = User::Me()->Amount(Item::Types::Potion);
  player.Tap("受け取る").Sees("btn_go_home");
  EXPECT_EQ(User::Me()->Amount(Item::Types::Potion), powder + 2);
  // The panel of what was received closes by its own button and leaves the list where it was.
  const int listed = server.Count("my/presents");
  player.Tap("acceptedPresentsCloseButton").DoesNotSee("present_received").Sees("氷の魔術師ノーラ");
  EXPECT_EQ(server.Count("my/presents"), listed);

  player.Tap("並び替え").Tap("古い順").Shot("presents/sort").Tap("決定");
  player.WaitFor([&] { return server.Last("my/presents").Field("sort_order") == "Asc"; });
  player.Tap("一括受け取り").Sees("btn_go_unit").DoesNotSee("normalPresentBadgeView").Shot("presents/received");
  player.Tap("acceptedPresentsCloseButton").DoesNotSee("btn_go_unit").Sees("プレゼントはありません。");
  player.Shot("presents/received_closed");
  // With nothing left to receive, the grey button takes a tap and sends nothing.
  const int receipts = server.Count("my/accept_presents");
  player.TapAt(Placement(*player.Find("allAcceptedButtonOff")).Bounds().Center()).Wait(0.5f);
  EXPECT_EQ(server.Count("my/accept_presents"), receipts);

  player.Tap("受け取り履歴").Sees("メンテナンスのお詫びです。").DoesNotSee("一括受け取り").Shot("presents/history");
  player.Tap("プレゼント").Sees("プレゼントはありません。").DoesNotSee("btn_go_unit");
  EXPECT_EQ(server.Count("my/presents"), 2);

  // A received present whose date the server did not keep.
  const server::Row undated{{"id", 500},
                            {"user_id", 1},
                            {"item_id", 31},
                            {"amount", 3},
                            {"created_at", TestServer::START - server::kDay},
                            {"reason", "日付のない記録です。"}};
  server.Next("my/present_logs")
      .Add({{"presents",
             server::Row{
                 {"list", server::List{undated}}, {"total_pages", 1}, {"total_count", 1}, {"current_page", 1}}}});
  player.Tap("受け取り履歴").Tap("アイテム").Sees("日付のない記録です。");
  EXPECT_FALSE(player.CanSee("06/11 10:00"));

  // The order chosen stays for the next visit of the box.
  player.Tap("ホーム")
      .Sees("menuButton")
      .Wait(2)
      .Tap("menuButton")
      .Wait(0.5f)
      .Tap("PresentButton")
      .Sees("プレゼントはありません。");
  EXPECT_EQ(server.Last("my/presents").Field("sort_order"), "Asc");
}

// The panel of what was received lies over the list and moves nothing under the hand: the tabs stay where they
// stood, a quick second tap on 受け取る reaches nothing, and one at a player's pace receives the present that closed
// up into the place. A receipt at the list's foot puts the panel at its head, clear of the hand.
TEST_F(PresentJourney, ASecondReceiptAtAPlayersPaceReceivesThePresentThatTookThePlace) {
  OpenPage<PresentPage>().Sees("氷の魔術師ノーラ").Sees("スライムパウダー").Shot("presents/before_receipt");
  const auto bounds = [&](const Target& target) { return Placement(*player.Find(target)).VisibleBounds(); };
  const Target itemTab = Target("アイテム").In("normalPresentView");
  const Rect tab = bounds(itemTab);
  const Vec2 accept = bounds(Target("受け取る").Beside("スライムパウダー")).Center();
  player.TapAt(accept).WaitFor([&] { return player.CanSee("present_received"); }, 0.4f);
  EXPECT_EQ(bounds(itemTab), tab) << "the received panel moved the tabs";
  EXPECT_TRUE(bounds(Target("受け取る").Beside("氷の魔術師ノーラ")).Contains(accept));
  EXPECT_FALSE(Placement(*player.Find("acceptedPresentBGSprite")).Bounds().Contains(accept));
  player.TapAt(accept).Wait(0.5f);
  EXPECT_TRUE(player.CanSee("氷の魔術師ノーラ")) << "a quick second tap received the next present";
  player.Wait(0.4f).TapAt(accept);
  player.WaitFor([&] { return !player.CanSee("氷の魔術師ノーラ"); });
  EXPECT_EQ(server.Count("my/accept_present"), 2);
  EXPECT_FALSE(server.Last("my/accept_present").Has("kind")) << "the second tap switched the view";
  player.Shot("presents/received_over_the_list");
}

// A receipt of a row at the list's foot, where the panel would lie, puts the panel at the list's head, clear of the
// hand.
TEST_F(PresentJourney, AReceiptAtTheListsFootShowsWhatWasReceivedAtItsHead) {
  for (int hours = 1; hours <= 3; ++hours) {
    server["presents"].Insert({{"user_id", 1},
                               {"item_id", 31},
                               {"amount", hours},
                               {"present_reason_id", 1},
                               {"created_at", TestServer::START - hours * server::kHour},
                               {"reason", "おまけのジェムです。"}});
  }
  OpenPage<PresentPage>().Sees("スライムパウダー").Wait(0.5f);
  // What lies between the view tabs and the first row, which the room for the panel leaves as it was once it goes.
  const auto bandUnderTabs = [&] {
    const Rect tabs = Placement(*player.Find(Target("すべて").In("normalPresentView"))).VisibleBounds();
    return tabs.min.y - Placement(*player.Find("present_item_001")).VisibleBounds().max.y;
  };
  const float band = bandUnderTabs();
  const Ref<SceneObject> foot = player.Find(Target("AcceptButton").In("present_item_004"));
  const Vec2 at = Placement(*foot).VisibleBounds().Center();
  ASSERT_FALSE(Placement(*foot).VisibleBounds().Empty());
  player.TapAt(at).WaitFor([&] { return player.CanSee("present_received"); });
  const Rect panel = Placement(*player.Find("acceptedPresentBGSprite")).Bounds();
  EXPECT_FALSE(panel.Contains(at)) << "the panel came in under the hand";
  EXPECT_GT(panel.Center().y, at.y) << "the panel stands above the hand";
  // The list's view tabs above it stay to be tapped before 閉じる.
  for (const char* view : {"すべて", "ユニット", "アイテム"}) {
    const Rect tab = Placement(*player.Find(Target(view).In("normalPresentView"))).VisibleBounds();
    EXPECT_TRUE(panel.Intersect(tab).Empty()) << "the panel covers the view tab " << view;
  }
  // The list makes room for it: it hides none of the rows that wait, the first in sight below it, and the last
  // scrolls into sight.
  player.Wait(0.5f);
  const auto rowShown = [&](int row) {
    const Ref<SceneObject> shown = World::Find(fmt::format("present_item_{:03}", row));
    return shown ? Placement(*shown).VisibleBounds() : Rect{};
  };
  EXPECT_GT(panel.min.y, rowShown(1).max.y - 1) << "the panel lies over the first row";
  EXPECT_FALSE(rowShown(1).Empty());
  for (int row = 1; row <= 5; ++row) {
    EXPECT_TRUE(panel.Intersect(rowShown(row)).Empty()) << "the panel lies over row " << row;
  }
  player.Shot("presents/received_at_the_head");
  player.ScrollTo("present_item_005");
  EXPECT_FALSE(rowShown(5).Empty());
  player.Tap(Target("アイテム").In("normalPresentView")).Wait(0.5f);
  EXPECT_NEAR(bandUnderTabs(), band, 1) << "the room for the panel follows into the next view";

  player.TapAt(Placement(*player.Find(Target("AcceptButton").In("present_item_004"))).VisibleBounds().Center());
  player.WaitFor([&] { return player.CanSee("present_received"); });
  EXPECT_GT(Placement(*player.Find("acceptedPresentBGSprite")).Bounds().min.y,
            Placement(*player.Find("present_item_001")).VisibleBounds().max.y - 1)
      << "what was received stands at the head";
  player.Tap("閉じる").Wait(0.5f);
  EXPECT_NEAR(bandUnderTabs(), band, 1) << "the room for the panel stays after 閉じる";
}

// However many presents one tap receives, the panel that lists them keeps to a few rows, which scroll, and leaves the
// footer and the tabs uncovered.
TEST_F(PresentJourney, ALargeReceiptScrollsInAPanelOfAFewRows) {
  for (int hours = 1; hours <= 12; ++hours) {
    server["presents"].Insert({{"user_id", 1},
                               {"item_id", 31},
                               {"amount", hours},
                               {"present_reason_id", 1},
                               {"created_at", TestServer::START - hours * server::kHour},
                               {"reason", "おまけのジェムです。"}});
  }
  OpenPage<PresentPage>().Sees("スライムパウダー").Tap("一括受け取り").WaitFor([&] {
    return player.CanSee("present_received");
  });
  player.Wait(0.5f).Shot("presents/received_many");
  const Rect panel = Placement(*player.Find("acceptedPresentBGSprite")).Bounds();
  for (const char* uncovered : {"ホーム", "すべて"}) {
    const Rect under = Placement(*player.Find(uncovered)).Bounds();
    EXPECT_TRUE(panel.Intersect(under).Empty()) << "the panel covers " << uncovered;
  }
}

// A receipt makes stale only the lists that it changed: those of its kind and that of all presents.
TEST_F(PresentJourney, AReceiptReloadsOnlyTheListsOfWhatItReceived) {
  OpenPage<PresentPage>().Tap("ユニット").Sees("氷の魔術師ノーラ").Tap("アイテム");
  player.WaitFor([&] { return server.Last("my/presents").Field("kind") == "Item"; });
  const auto asked = [&] { return server.Count("my/presents"); };
  int before = asked();
  player.Tap("受け取る").Sees("present_received").Tap("ユニット").Sees("氷の魔術師ノーラ").Wait(1);
  EXPECT_EQ(asked(), before);
  player.Tap("すべて").WaitFor([&] { return asked() == before + 1; });

  // From all presents, a receipt of units leaves every list stale.
  player.Tap("一括受け取り").Sees("present_received");
  before = asked();
  player.Tap("アイテム").WaitFor([&] { return asked() == before + 1; });
  player.Tap("ユニット").WaitFor([&] { return asked() == before + 2; });
}

// The tabs count what waits of each kind, and keep counting the items once the units are all received.
TEST_F(PresentJourney, AReceivedUnitLeadsToTheUnitMenu) {
  SkipMiniTutorials();
  // Of the badges of all, units and items, the counts that show.
  const auto counts = [&] {
    std::vector<std::string> shown;
    for (const char* badge : {"all", "sphere", "etc"}) {
      const Ref<SceneObject> object = player.Find("normalPresentBadgeView")->FindById(badge);
      shown.push_back(object->ActiveInHierarchy() ? object->FindById("NumLabel")->Get<Label>()->Text() : "");
    }
    return shown;
  };
  OpenPage<PresentPage>().Sees("normalPresentBadgeView");
  EXPECT_EQ(counts(), (std::vector<std::string>{"4", "2", "2"}));
  player.Tap("ユニット").Tap("一括受け取り").Sees("btn_go_unit").Sees("normalPresentBadgeView");
  EXPECT_EQ(counts(), (std::vector<std::string>{"2", "", "2"}));
  player.Tap("btn_go_unit");
  WaitForPage<PowerupTopPage>();
}

// A tab whose list could not be had offers no receipt of all its presents, which the player has not been shown.
TEST_F(PresentJourney, ATabWhoseListFailedOffersNoReceiptOfAll) {
  OpenPage<PresentPage>().Sees("氷の魔術師ノーラ");
  ASSERT_TRUE(player.Find("allAcceptedButton")->ActiveInHierarchy());
  server.Next("my/presents").Errors("通信に失敗しました。");
  player.Tap("ユニット").Sees("通信に失敗しました。").Tap("閉じる").Wait(0.5f);
  EXPECT_FALSE(PageManager::GetCurrentPageObject()->FindById("allAcceptedButton")->ActiveInHierarchy());
  EXPECT_EQ(server.Count("my/accept_presents"), 0);
}

// Opening the box reads the notices that lead to it, and leaves the count of presents to the presents.
TEST_F(PresentJourney, OpeningTheBoxReadsTheNoticesThatLeadToIt) {
  server["user_letters"].Insert({{"id", 90},
                                 {"user_id", 1},
                                 {"kind", 3},
                                 {"lettered_at", TestServer::START - server::kHour},
                                 {"page_name", "present"},
                                 {"label", "プレゼントを贈りました。"}});
  SignIn();
  ASSERT_TRUE(Letter::IsUnRead(UserLetter::Find(90)));
  OpenPage<PresentPage>().Sees("スライムパウダー");
  EXPECT_FALSE(Letter::IsUnRead(UserLetter::Find(90)));
  EXPECT_TRUE(Letter::IsUnRead(UserLetter::Find(1))) << "the presents' own notice goes by their count";
}

// A present of an orb, a dragon or an item that the tables lack is listed, but offers nothing to receive; the others
// beside it do.
TEST_F(PresentJourney, APresentOfAnUnknownUnitOrItemOffersNoReceipt) {
  const server::Row known = server["presents"].At(2);
  const std::pair<const char*, const char*> unknown[] = {{"card_id", "知らないオーブです。"},
                                                         {"beast_id", "知らないドラゴンです。"},
                                                         {"item_id", "知らないアイテムです。"}};
  for (const auto& [column, reason] : unknown) {
    server["presents"].Insert(
        {{"user_id", 1}, {column, 999'999}, {"amount", 1}, {"created_at", TestServer::START}, {"reason", reason}});
  }
  server.Me()["presents_count"] = server["presents"].Count({{"user_id", 1}, {"deleted_at", nullptr}});
  StartGame().Tap("menuButton").Tap("PresentButton").Sees("知らないドラゴンです。").Wait(0.5f);
  std::map<std::string, bool> offered;
  for (const Ref<PresentItemCtrl>& row : PageManager::GetCurrentPageObject()->GetAllInChildren<PresentItemCtrl>()) {
    offered[row->Object()->FindById("ReasonLabel")->Get<Label>()->PlainText()] =
        row->Object()->FindById("AcceptButton")->ActiveSelf();
  }
  for (const auto& [column, reason] : unknown) EXPECT_EQ(offered[reason], false) << column;
  EXPECT_EQ(offered[known["reason"].Text()], true);
  EXPECT_EQ(offered["冒険を応援するプレゼントです。"], true) << "a known orb";
}

// A present given at a moment that no date holds shows no date, where it read 「01/01 0:00」; its neighbours keep
// theirs.
TEST_F(PresentJourney, APresentGivenAtNoDateShowsNone) {
  server["presents"].Insert(
      {{"user_id", 1}, {"item_id", 31}, {"amount", 1}, {"created_at", 1e15}, {"reason", "いつとも知れないプレゼント"}});
  server.Me()["presents_count"] = server["presents"].Count({{"user_id", 1}, {"deleted_at", nullptr}});
  StartGame().Tap("menuButton").Tap("PresentButton").Sees("いつとも知れないプレゼント").Wait(0.5f);
  std::map<std::string, std::string> dates;
  for (const Ref<PresentItemCtrl>& row : PageManager::GetCurrentPageObject()->GetAllInChildren<PresentItemCtrl>()) {
    dates[row->Object()->FindById("ReasonLabel")->Get<Label>()->PlainText()] =
        row->Object()->FindById("PresentDate")->Get<Label>()->PlainText();
  }
  EXPECT_EQ(dates["いつとも知れないプレゼント"], "");
  EXPECT_EQ(std::ranges::count_if(dates, [](const auto& row) { return !row.second.empty(); }), std::ssize(dates) - 1)
      << "a present of its own date lost it";
}

// An answer naming one present twice lists it once, where it first came, beside the tabs' counts; receiving them all
// receives it once.
TEST_F(PresentJourney, AListNamingOnePresentTwiceShowsItOnce) {
  server.Next("my/presents").Repeat();
  StartGame().Tap("menuButton").Tap("PresentButton").Sees("氷の魔術師ノーラ").Wait(0.5f);
  std::vector<std::int64_t> listed;
  for (const Ref<PresentItemCtrl>& row : PageManager::GetCurrentPageObject()->GetAllInChildren<PresentItemCtrl>()) {
    listed.push_back(row->Shown()->Id);
  }
  std::ranges::sort(listed);
  EXPECT_EQ(std::ranges::adjacent_find(listed), listed.end()) << "a present listed twice";
  EXPECT_EQ(std::ssize(listed), server["presents"].Count({{"user_id", 1}, {"deleted_at", nullptr}}));
  const int powder = User::Me()->Amount(Item::Types::Potion);
  player.Tap("一括受け取り").Sees("present_received");
  EXPECT_EQ(server.Count("my/accept_presents"), 1);
  player.WaitFor([&] { return User::Me()->Amount(Item::Types::Potion) == powder + 2; });
}

// A list that claims more pages than its rows can fill offers no page past them: the footer's last button said
// 2147483647, and took the player to the first page.
TEST_F(PresentJourney, AListClaimingMorePagesThanItsRowsOffersNoneOfThem) {
  const std::int64_t waiting = server["presents"].Count({{"user_id", 1}, {"deleted_at", nullptr}});
  ASSERT_LT(waiting, 10);
  server.Next("my/presents")
      .Add({{"presents", server::Row{{"list", server::List{server["presents"].At(2)}},
                                     {"total_pages", 2147483647},
                                     {"total_count", waiting},
                                     {"current_page", 1}}}});
  StartGame().Tap("menuButton").Tap("PresentButton").Wait(0.5f).Shot("presents/claimed_pages");
  std::int64_t largest = 0;
  for (const Ref<Label>& label : player.Find("pagerFooterAnchor")->GetAllInChildren<Label>()) {
    const std::string text = label->PlainText();
    if (!label->Object()->ActiveInHierarchy() || text.empty() || !std::ranges::all_of(text, ::isdigit)) continue;
    largest = std::max<std::int64_t>(largest, std::stoll(text));
  }
  EXPECT_LE(largest, waiting) << "the footer offers a page that the list cannot have";
  EXPECT_FALSE(player.CanSee("2147483647"));
}

TEST_F(PresentJourney, PagesFullBagsAndUnknownItems) {
  const server::Row first = server["presents"].At(2);
  for (int id = 100; id < 110; ++id) server["presents"].Insert(first.With({{"id", id}, {"item_id", 777}}));
  server.Me().Set({{"limit_cards_count", 0}, {"limit_beasts_count", 0}});

  OpenPage<PresentPage>().Sees("存在しないアイテムです。").Shot("presents/paged").Tap("ユニット").Tap("一括受け取り");
  player.Sees("所持数上限をオーバーしてしまうため\n受け取れませんでした。").Tap("閉じる");
  player.Sees("氷の魔術師ノーラ").DoesNotSee("present_received");
  EXPECT_EQ(server.Last("my/accept_presents").Field("kind"), "Unit");

  // A page turned from the foot of the list opens at its top.
  player.Tap("すべて").Wait(0.5f);
  const auto list = [] { return PageManager::GetCurrentPageObject()->FindById("scrollPanel")->Get<ScrollView>(); };
  player.Swipe("scrollPanel", Toward::Up).WaitFor([&] { return !list()->IsMoving(); });
  ASSERT_GT(list()->Position().y, 0);
  player.Tap(Target("2").In("pagerFooterAnchor"));
  player.WaitFor([&] { return server.Last("my/presents").Field("page") == "2"; }).Wait(0.5f);
  EXPECT_EQ(list()->Position(), Vec2(0));
  player.Tap("一括受け取り").Sees("present_received").Sees("存在しないアイテムです。");
  EXPECT_EQ(server.Last("my/accept_presents").Field("current_page"), "1");
}

}  // namespace
}  // namespace olvane
