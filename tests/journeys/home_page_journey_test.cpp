#include <functional>
#include <ostream>
#include <string>

#include "base/format.h"
#include "deck/cost/screens.h"
#include "deck/screens.h"
#include "engine/render/placement.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
#include "gacha/screens.h"
#include "guild/screens.h"
#include "guildbattle/live/screens.h"
#include "guildbattle/prepare/screens.h"
#include "home/anniversary/base_anniversary_popup.h"
#include "home/field/home_me_ctrl.h"
#include "home/field/home_quest_ctrl.h"
#include "home/home_quest_page.h"
#include "home/hud/exp_frame_ctrl.h"
#include "home/hud/home_dozuzu_ctrl.h"
#include "home/presents/screens.h"
#include "home/rewards/treasure_get_item_ctrl.h"
#include "home/screens.h"
#include "home/settings/screens.h"
#include "model/login/login_reward.h"
#include "model/login/user_login_reward.h"
#include "model/missions/user_general_mission.h"
#include "model/preferences/setting_home.h"
#include "model/user/user.h"
#include "server/rewards.h"
#include "shell/movies/screens.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"
#include "tests/support/drawn_over.h"
#include "tests/support/journey_test.h"
#include "tests/support/result_card_steps.h"
#include "tests/support/story_steps.h"
#include "tests/support/target.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

using Setting::Home;

class HomePageJourney : public JourneyTest {
 protected:
  using JourneyTest::JourneyTest;
  HomePageJourney() = default;

  static Ref<HomeQuestPage> Page() { return PageManager::GetCurrentPage()->Get<HomeQuestPage>(); }

  Player& WaitUntilFree() {
    return WaitForPage<HomeQuestPage>().WaitFor([] { return !Page()->IsUIActionBlock(); });
  }

  Player& EnterAgain() {
    PageManager::GoHome();
    return WaitForPage<HomeQuestPage>();
  }

  static void Gain(int exp, int penny) {
    Home::SetSavedExp(exp);
    Home::SetSavedPenny(penny);
    Home::SetSavedSlimeHuntCount(1);
  }
};

class BusyHomeJourney : public HomePageJourney {
 protected:
  BusyHomeJourney() : HomePageJourney("busy_home") {}

  // The notices wait until the box of the guild battle has been opened.
  Player& EnterToTheBox() {
    player.Tap("startButton");
    return WaitForPage<HomeQuestPage>();
  }
};

TEST_F(BusyHomeJourney, RewardsAndNoticesComeOnceAndThenTheMenuAndTheNewsOpen) {
  // The box is that of the guild's last battle, lost: it is handed out for taking part, not as a win's.
  EnterToTheBox().Sees("treasure_title_join").DoesNotSee("treasure_title_win");
  player.Sees("タップして閉じる").Shot("home/battle_rewards", 1.5f);
  EXPECT_FALSE(player.CanSee("ラストスパート！"));
  // The powder of the rewards counts as they are handed out, with the gold and the points beside it.
  const auto powder = [&] { return player.Find("powderCountLabel")->Get<Label>()->PlainText(); };
  const std::int64_t held = server::AmountOf(server.World(), 1, server::item::kPotion);
  EXPECT_EQ(powder(), "x" + std::to_string(held - 2));
  player.TapAt({360, 640}).DoesNotSee("タップして閉じる");
  player.WaitFor([&] { return powder() == "x" + std::to_string(held); }, 5);
  player.Sees("ラストスパート！").Sees("あと 04:59").Shot("home/info_link");
  // The last spurt's balloon leaves the decide button whole, and the banner above it too, however it moves: it lay
  // over the picture's lower edge. Its tail rests on the button's top edge: hanging in the gap over the page's icons,
  // it read as the page's, drawn over the popup. Nothing of the page is drawn over the popup either.
  const Rect decide = Placement(*player.Find("decideButtonRoot")).Bounds();
  const Rect picture = Placement(*player.Find("bannerTexture")).Bounds();
  std::string over;
  for (int frame = 0; frame < 100 && over.empty(); ++frame) {
    for (const char* part : {"lastSpurtBalloon", "lastSpurtTail"}) {
      const Rect box = Placement(*player.Find(part)).Bounds();
      if (part == std::string("lastSpurtBalloon") && !decide.Intersect(box).Empty())
        over = fmt::format("frame {}: {} over the decide button", frame, part);
      if (!picture.Intersect(box).Empty()) over = fmt::format("frame {}: {} over the banner", frame, part);
    }
    const Rect tail = Placement(*player.Find("lastSpurtTail")).Bounds();
    if (tail.min.y > decide.max.y || tail.min.y < decide.max.y - 8 || tail.Center().x < decide.min.x ||
        tail.Center().x > decide.max.x) {
      over = fmt::format("frame {}: the tail ends at {},{}, off the decide button's top edge at y {}", frame,
                         tail.Center().x, tail.min.y, decide.max.y);
    }
    if (const std::string drawn = DrawnOverTheFrontPopup(); !drawn.empty())
      over = fmt::format("frame {}: {}", frame, drawn);
    player.Wait(1 / 60.0f);
  }
  EXPECT_EQ(over, "");
  player.Tap("閉じる");
  player.DoesNotSee("ラストスパート！").Shot("home/info_plain").Tap("閉じる");
  player.Sees("星まつりガチャが").Shot("home/recommend_balloon");
  player.Sees("ミナモ：バトルおつかれさま！ 次もみんなでがんばって勝とう...").Shot("home/marquee");
  // The ticker's band leaves the labels of the buttons above it whole, and the footer's tabs under it.
  const Rect band = Placement(*player.Find("marqueeWindow")).Bounds();
  for (const char* button : {"bossButton", "missionButton", "countdownPresentButton", "CommonFooter"})
    if (player.CanSee(button)) EXPECT_TRUE(band.Intersect(Placement(*player.Find(button)).Bounds()).Empty()) << button;

  WaitUntilFree().Tap("menuButton").Sees("所持メダル").Shot("home/menu").Tap("ヘルプ");
  WaitForPage<WebViewPage>();
  EXPECT_EQ(server.Count("web/helps/index"), 1);
  player.Tap("backButton");
  WaitUntilFree().Wait(1);
  EXPECT_EQ(server.Count("home/init"), 2);
  EXPECT_FALSE(PopupManager::IsPopupShowing());
  EXPECT_FALSE(player.CanSee("ミナモ"));

  player.Tap("newsButton").Sees("icon_mail").Shot("home/news").Back();
  player.WaitFor([] { return !PopupManager::IsPopupShowing(); });
}

// A player who taps on at a fast beat as the box opens reads what it gave: the view stands to be read under the taps,
// with no prompt for a tap it has been given, and the tap after that takes it away.
TEST_F(BusyHomeJourney, TheBoxsRewardsStandToBeReadUnderFastTaps) {
  player.Tap("startButton");
  bool prompted = false;
  ExpectTheCardReadThenDismissed(TapEveryTenthThroughTheCard(player, {360, 640}, [&] {
    prompted = prompted || player.CanSee("タップして閉じる");
    const Ref<TreasureGetItemCtrl> view = World::FindComponent<TreasureGetItemCtrl>();
    return view && Sight::Shows(*view->Object());
  }));
  EXPECT_FALSE(prompted) << "the view asked for the tap that it had been given";
}

// A banner taller than the room above the popup's buttons comes down to fit it, clear of the last spurt's balloon.
TEST_F(BusyHomeJourney, ATallBannerFitsAboveTheButtons) {
  server["native_landing_pages"].At(112)["image_url"] =
      "/asset_bundle/images/map/field01_01/field01_battle_noon_01.png";
  EnterToTheBox().Sees("タップして閉じる").Wait(1.5f);
  player.TapAt({360, 640}).DoesNotSee("タップして閉じる");
  player.Sees("ラストスパート！").Shot("home/info_tall_banner");
  const Rect picture = Placement(*player.Find("bannerTexture")).Bounds();
  EXPECT_NEAR(picture.max.y - picture.min.y, 820, 1);
  EXPECT_NEAR(picture.max.x - picture.min.x, 720 * 820 / 1280.0f, 1) << "it keeps its shape";
  EXPECT_TRUE(picture.Intersect(Placement(*player.Find("lastSpurtBalloon")).Bounds()).Empty());
  EXPECT_TRUE(picture.Intersect(Placement(*player.Find("decideButtonRoot")).Bounds()).Empty());
}

// Each letter of the news opens the page that it tells of, and no other letter's.
TEST_F(HomePageJourney, EachLetterOfTheNewsOpensThePageItTellsOf) {
  StartGame();
  const struct {
    const char* label;
    const char* page;
  } letters[] = {{"プレゼントが届いています。", ScreenOf<PresentPage>::PATH},
                 {"ふりわけPが残っています。", ScreenOf<StatusAllocatePage>::PATH},
                 {"トウマがギルドに加入しました。", ScreenOf<GuildPage>::PATH}};
  for (const auto& letter : letters) {
    WaitUntilFree().Tap("newsButton").Tap(letter.label);
    WaitForPage(letter.page);
    player.Back();
    WaitForPage<HomeQuestPage>();
  }
}

// 「タップして閉じる」 holds wherever the tap lands, over the footer too.
TEST_F(BusyHomeJourney, TheRewardClosesAtATapOverTheFooter) {
  EnterToTheBox().Sees("タップして閉じる").Wait(1.5f);
  const Vec2 footer = Placement(*player.Find("CommonFooter")).Bounds().Center();
  player.TapAt(footer).DoesNotSee("タップして閉じる");
}

TEST_F(BusyHomeJourney, ANoticeWhoseLinkStaysAtHomeDoesNotHoldUpTheEntry) {
  for (server::Row& notice : server["native_landing_pages"].Where({}))
    notice.Set({{"page_name", "popup_slime_powder"}, {"link_url", ""}});
  EnterToTheBox().Sees("タップして閉じる").Wait(1.5f).TapAt({360, 640}).DoesNotSee("タップして閉じる");
  player.Sees("ラストスパート！").Tap("くわしく見る").DoesNotSee("ラストスパート！").Tap("閉じる");
  WaitUntilFree();
}

TEST_F(HomePageJourney, TheMenuLeadsToTheSettingsAndTheBackKeyAsksBeforeQuitting) {
  StartGame().Shot("home/page", 2).Tap("menuButton").Tap("設定");
  WaitForPage<SettingsPage>().Tap("backButton");
  WaitUntilFree().DoesNotSee("backButton");
  EXPECT_EQ(server.Count("home/init"), 2);
  player.Back()
      .Sees("アプリを終了します。よろしいですか？")
      .Back()
      .DoesNotSee("アプリを終了します。")
      .Tap("menuButton");
}

TEST_F(HomePageJourney, BackLeadsFromTheDeckThroughTheUnitMenuToHome) {
  SkipMiniTutorials();
  StartGame().Tap("ユニット");
  WaitForPage<PowerupTopPage>().Sees("LightUnitStay").Tap("デッキ編成");
  WaitForPage<DeckPage>().Wait(0.5f).Tap("backButton");
  WaitForPage<PowerupTopPage>().Tap("backButton");
  WaitUntilFree().DoesNotSee("backButton");
  EXPECT_EQ(server.Count("home/init"), 2);
}

TEST_F(HomePageJourney, ARemovedMemberIsToldOfTheNewGuildOnce) {
  server.Me()["_just_kicked"] = true;
  StartGame().Sees(server["guilds"].At(1)["label"].Text()).Sees("平均レベル").Shot("home/resign").Back();
  WaitUntilFree().Restart();
  StartGame();
  EXPECT_FALSE(PopupManager::IsPopupShowing());
}

TEST_F(HomePageJourney, EachNewHundredOfRatingIsCelebratedOnce) {
  const auto enterWithRating = [&](int before, int now) -> Player& {
    server["guilds"].At(1).Set(
        {{"before_term_max_rating", before}, {"term_max_rating", now}, {"term_max_rating_updated", true}});
    return EnterAgain();
  };
  StartGame();
  enterWithRating(1610, 1690);
  WaitUntilFree();

  enterWithRating(1690, 1710).Sees("1600").Shot("home/rating_before").Back();
  player.Sees("Rtが1700に\n到達しました！").Shot("home/rating_up").TapAt({360, 640});
  WaitUntilFree();
  enterWithRating(1690, 1710);
  WaitUntilFree();

  server["rating_settings"].Clear();
  enterWithRating(1710, 1850);
  WaitUntilFree();
}

TEST_F(HomePageJourney, ARefusedEntryKeepsThePreviousPage) {
  OpenPage<SettingsPage>();
  server.Next("home/init").Errors("ただいま混み合っています。");
  player.Tap("buttonHome").Sees("ただいま混み合っています。").Tap("閉じる");
  EXPECT_TRUE(PageManager::IsCurrentPage<SettingsPage>());
  player.Tap("buttonHome");
  WaitUntilFree();
}

TEST_F(HomePageJourney, ComingBackFromTheBackgroundSendsTheGainsOnlyAtHome) {
  StartGame().Wait(1);
  const std::int64_t expBefore = server.Me()["exp"].Int();
  Gain(7, 30);
  player.Minimize().Restore().WaitFor([] { return Home::SavedExp() == 0; });
  EXPECT_EQ(server.Last("home/get_items").Field("penny"), "30");
  EXPECT_EQ(server.Me()["exp"].Int(), expBefore + 7);
  EXPECT_EQ(Home::SavedPenny(), 0);

  OpenPage<SettingsPage>();
  const int resumes = server.Count("init/resume");
  player.Minimize().Restore().WaitFor([&] { return server.Count("init/resume") == resumes + 1; });
  EXPECT_EQ(server.Count("home/get_items"), 1);
}

TEST_F(HomePageJourney, TheRecommendationsHideForTheDayOrUntilThereAreNewOnes) {
  const auto hide = [&] {
    player.Tap("recommendButton").Tap("今日はおすすめボタンを表示しない").Shot("home/recommend").Tap("closeButton");
    player.Wait(1);
    EXPECT_FALSE(player.CanSee("recommendButton"));
  };
  StartGame();
  hide();
  // The same day of the next month.
  Setting::HomeRecommend::SetLastInvisibleCheckedRecommendButtondAt(
      Setting::HomeRecommend::LastInvisibleCheckedRecommendButtondAt()->AddDays(-31));
  hide();

  server["native_banners"].Insert({{"page_name", "deck"}, {"image_url", "/banners/missing.png"}});
  EnterAgain();
  WaitUntilFree().Tap("recommendButton").Sees("mission_02");
  EXPECT_FALSE(player.CanSee("mission_03"));
}

// The draw that a recommendation advertises is the one its button opens, and it can be drawn there.
TEST_F(HomePageJourney, TheRecommendedDrawIsTheOneItsButtonOpens) {
  StartGame().Tap("recommendButton").Sees("mission_00").Shot("home/recommend_list");
  player.Tap(Target("ガチャへ").In("mission_00"));
  WaitForPage<GachaPage>().Sees("星まつりガチャ").Sees("星まつり期間限定！10体のうち1体はUR以上が");
  player.Shot("home/recommended_draw");
  EXPECT_EQ(server.Count("web/gachas/festival"), 1);
  player.Tap("10回引く").Sees("ジェム×50で10回引きます。よろしいですか？");
  // Its question and its rates lead back to the festival's page they were asked from, not to the rare line-up.
  player.Tap("提供割合").Sees("登場するオーブとドラゴン").Tap("ラインナップへ");
  player.Sees("星まつりの期間だけ引けるガチャです。");
  EXPECT_EQ(server.Count("web/gachas/festival"), 2);
  player.Tap("10回引く").Sees("ジェム×50で10回引きます。よろしいですか？").Tap("やめる");
  player.Sees("星まつりの期間だけ引けるガチャです。").Shot("home/recommended_draw_back");
  EXPECT_EQ(server.Count("web/gachas/festival"), 3);
  EXPECT_EQ(server.Count("web/gachas/index"), 0) << "a way back led to the rare line-up";
  // So do the ways on from its result: once drawn there, it is drawn again there.
  player.Tap("演出なしで10回引く").Sees("ジェム×50で10回引きます。よろしいですか？").Tap("引く");
  player.Sees("星まつりガチャの結果").Tap("ラインナップへ").Sees("星まつりの期間だけ引けるガチャです。");
  EXPECT_EQ(server.Count("web/gachas/festival"), 4);
  player.Tap("演出なしで10回引く").Tap("引く").Sees("星まつりガチャの結果");
  player.Tap("もう一度引く（ジェム×50）").Sees("ジェム×50で10回引きます。よろしいですか？").Tap("やめる");
  player.Sees("星まつりの期間だけ引けるガチャです。").Shot("home/recommended_draw_after_its_result");
  EXPECT_EQ(server.Count("web/gachas/index"), 0) << "a way on from the result led to the rare line-up";
  player.Tap("10回引く").Sees("ジェム×50で10回引きます。よろしいですか？");
  // The festival's draw ends with its recommendation's countdown, and the rare line-up offers it as long.
  const server::Row& gacha = server["gachas"].AtBy({{"label", "星まつりガチャ"}});
  EXPECT_EQ(gacha["end_at"], server["native_banners"].At(101)["end_at"]);
  EXPECT_EQ(gacha["_tab"].Text(), "rare");
}

TEST_F(HomePageJourney, AChangeOfGradeIsCelebratedUnlessAGradeIsMissing) {
  const auto enterWithGrade = [&](server::Value gradeId) {
    server["guilds"].At(1)["grade_id"] = gradeId;
    EnterAgain();
  };
  server["guilds"].At(1)["grade_id"] = 30;
  StartGame();
  enterWithGrade(20);
  player.Sees("ギルドのグレードが上がりました！").Sees("grade_icon_a").Shot("home/grade_up").Back();
  WaitUntilFree();
  enterWithGrade(40);
  player.Sees("ギルドのグレードが下がりました").Shot("home/grade_down");
  WaitUntilFree();

  for (const server::Value& gradeId : {server::Value(), server::Value(20)}) {
    enterWithGrade(gradeId);
    player.WaitFor([] { return Page()->FinishedAfterInit(); }, 1);
  }
}

TEST_F(HomePageJourney, ARookieInABattleSeesTheFrameAndTheBattleButtonThatLeadsToIt) {
  server.Me().Set({{"is_rookie", true},
                   {"birthday", TestServer::START - 86400},
                   {"tutorial_finished_at", TestServer::START - 3600},
                   {"battle_start_at", TestServer::START - 60},
                   {"battle_end_at", TestServer::START + 600},
                   {"battle_loss_time", 120}});
  StartGame().Sees("ルーキー応援中").Sees("無料あと").Sees("btn_battle_sword").Shot("home/rookie_in_battle");
  EXPECT_EQ(HomeRowOffCentre(), "") << "the row makes room for the battle button";
  EXPECT_TRUE(player.CanSee("battleTimeLimitWord")) << "the battle button's time says what it counts";
  EXPECT_FALSE(player.CanSee("獲得EXPアップ!"));
  EXPECT_FALSE(player.CanSee("recommendButton"));
  SkipTime(TimeSpan::FromSeconds(600));
  player.Sees("延長中");
  EXPECT_FALSE(player.CanSee("battleTimeLimitWord")) << "the extra time has no time left to count";
  player.Tap("homeBattleButton");
  WaitForPage<GuildBattlePreparePage>();
  // The record says that a battle runs, and the server has none for the player's guild: the battle sends them to the
  // preparations, which keep them and do not send them back on the record's word.
  player.Wait(3);
  EXPECT_TRUE(PageManager::IsCurrentPage<GuildBattlePreparePage>());
  EXPECT_EQ(server.Count("guild_battles/init"), 1);
  EXPECT_EQ(server.Count("guild_battles/match"), 1);
}

// The battle button of a ranking battle shows the grand prix sword, moved a little left to sit on the button, unless
// the king's battle is open beside it.
TEST_F(HomePageJourney, TheBattleButtonOfARankingBattleShowsItsSwordOrTheKings) {
  server.Me().Set({{"battle_start_at", TestServer::START - 60}, {"battle_end_at", TestServer::START + 600}});
  server["guild_ranking_battles"].Insert(
      {{"id", 901}, {"start_at", TestServer::START - server::kDay}, {"end_at", TestServer::START + server::kDay}});
  const auto sword = [&] { return player.Find("battleButtonFrontSprite"); };
  StartGame().Sees("homeBattleButton").Shot("home/ranking_battle_button");
  EXPECT_EQ(sword()->Get<Sprite>()->SpriteName(), "btn_reward_granpri_sword");
  EXPECT_EQ(sword()->LocalPosition().x, -4);

  server["guild_battle_event_kings"].Insert({{"id", 901},
                                             {"open_at", TestServer::START - server::kDay},
                                             {"start_at", TestServer::START + server::kDay},
                                             {"end_at", TestServer::START + 2 * server::kDay},
                                             {"close_at", TestServer::START + 3 * server::kDay}});
  player.Restart();
  StartGame().Sees("homeBattleButton");
  EXPECT_EQ(sword()->Get<Sprite>()->SpriteName(), "btn_ranking_battle_with_event_king_battling");
  EXPECT_EQ(sword()->LocalPosition().x, 0);
}

class RunningBattleHomeJourney : public HomePageJourney {
 protected:
  RunningBattleHomeJourney() : HomePageJourney("guild_battle_running") {}
};

// Out of the king's term the field's battle button leads by the preparation into the running guild battle, where the
// king's road, finding no king, would stay at home.
TEST_F(RunningBattleHomeJourney, TheBattleButtonLeadsIntoTheGuildBattle) {
  StartGame().Tap("homeBattleButton");
  WaitForPage<GuildBattlePage>().Sees("蒼穹騎士団");
}

// The rookie period ends at the start of the 31st day after the tutorial's: the frame counts down to it, and shows for
// a rookie only.
TEST_F(HomePageJourney, TheRookieFrameCountsDownToTheEndOfThePeriodAndShowsOnlyForARookie) {
  server.Me().Set({{"is_rookie", false},
                   {"birthday", TestServer::START - 31 * server::kDay},
                   {"tutorial_finished_at", TestServer::START - 30 * server::kDay}});
  StartGame();
  WaitUntilFree();
  EXPECT_FALSE(player.CanSee("ルーキー応援中"));

  server.Me()["is_rookie"] = true;
  player.Restart();
  StartGame().Sees("ルーキー応援中").Shot("home/rookie_frame");
  const std::string left = player.Find("rookieLimitLabel")->Get<Label>()->PlainText();
  EXPECT_THAT(left, testing::AnyOf(testing::Eq("14:00"), testing::StartsWith("13:5"))) << "until midnight";
  SkipTime(TimeSpan::FromHours(14));
  player.WaitFor([&] { return !player.CanSee("ルーキー応援中"); });
}

// Below the bonus's last level the frame tells of the doubled experience; the tick after the player passes it, the
// frame closes over that line, once: its plate 35 shorter and the countdown 35 higher, under the same top.
TEST_F(HomePageJourney, TheRookieFrameDropsTheExpLineOnceThePlayerPassesTheBonusLevel) {
  server["global_settings"].First()["rookie_exp_support_level_end"] = 30;
  server.Me().Set({{"is_rookie", true},
                   {"birthday", TestServer::START - 2 * server::kDay},
                   {"tutorial_finished_at", TestServer::START - server::kDay},
                   {"level", 29},
                   {"exp", 43499},
                   {"prev_level_exp", 40600},
                   {"next_level_exp", 43500}});
  StartGame().Sees("ルーキー応援中").Sees("獲得EXPアップ!");
  WaitUntilFree();
  const auto plate = [&] { return Placement(*player.Find("rookieFrameBg")).Bounds(); };
  const auto countdown = [&] { return Placement(*player.Find("rookieBonusLimit")).Bounds(); };
  const Rect tall = plate();
  const Rect lower = countdown();
  player.Wait(2).Shot("home/rookie_frame_exp");
  EXPECT_EQ(plate(), tall) << "nothing moves while the bonus holds";
  EXPECT_EQ(countdown(), lower);
  EXPECT_TRUE(tall.Contains(lower.min) && tall.Contains(lower.max)) << "the countdown lies on the plate";

  Gain(5, 0);
  Page()->Field()->UpdateUserParams(false);
  player.Sees("Lv30").WaitFor([&] { return !player.CanSee("獲得EXPアップ!"); }, 2);
  player.Wait(3).Shot("home/rookie_frame_level_30");
  const Rect shortened = plate();
  const Rect raised = countdown();
  EXPECT_FLOAT_EQ(shortened.max.y, tall.max.y) << "the frame's top stays";
  EXPECT_FLOAT_EQ(shortened.min.y, tall.min.y + 35) << "the plate shrinks once, by the line it lost";
  EXPECT_FLOAT_EQ(raised.min.y, lower.min.y + 35) << "the countdown moves up once into that line's place";
  EXPECT_TRUE(shortened.Contains(raised.min) && shortened.Contains(raised.max));
  EXPECT_TRUE(player.CanSee("rookieLimitLabel"));
}

// A season mission cleared, its reward not yet taken, counts on the footer with the day's and the week's.
TEST_F(HomePageJourney, TheFootersMissionCountTellsOfASeasonMissionsWaitingReward) {
  const auto counted = [&] {
    const Ref<SceneObject> badge = player.Find("missionCountBadge");
    return badge && badge->ActiveInHierarchy()
               ? std::stoi(player.Find(Target("NumLabel").In("missionCountBadge"))->Get<Label>()->Text())
               : 0;
  };
  StartGame();
  player.Wait(1.5f);
  const int before = counted();
  server::Rows open = server["season_missions"].All().Filter([](const server::Row& mission) {
    return mission["term_from"].Int() <= TestServer::START && mission["term_to"].Int() > TestServer::START;
  });
  ASSERT_FALSE(open.empty()) << "a season runs";
  const server::Row& mission = open.front();
  server["user_season_missions"].Insert({{"user_id", 1},
                                         {"season_mission_id", mission.Id()},
                                         {"kind", mission["kind"]},
                                         {"goal", mission["goal"]},
                                         {"amount", mission["goal"]},
                                         {"cleared_at", TestServer::START - 3600},
                                         {"expired_at", mission["term_to"]}});
  player.Restart();
  StartGame();
  player.Wait(1.5f);
  EXPECT_EQ(counted(), before + 1);
}

TEST_F(HomePageJourney, TheFooterTellsOfNewMissionsAndMakesRoomForAnEvent) {
  server["raid_events"].Insert(
      {{"id", 1}, {"term_from", TestServer::START - server::kDay}, {"term_to", TestServer::START + server::kDay}});
  // The dragon button invites to its lesson only while a hunt is held.
  server["dragon_battle_terms"].Insert(
      {{"id", 1}, {"start_at", TestServer::START - server::kDay}, {"end_at", TestServer::START + server::kDay}});
  server.Me().Set({{"dragon_battle_tutorial_finished_at", nullptr}});
  server["season_missions"].Clear();
  // The newest of the day's missions is cleared, its reward not yet taken.
  server["user_general_missions"].AtBy({{"user_id", 1}, {"general_mission_id", 199}})["cleared_at"] =
      TestServer::START - 3600;

  // Without a season mission the badge tells of the daily ones not looked at yet.
  StartGame().Sees("missionNewBadge").Sees("bossGuerrillaBadge");
  EXPECT_FALSE(player.CanSee("missionSpecialBadge"));
  EXPECT_FALSE(player.CanSee("homeBattleButton"));
  // An event's term keeps the row where the battle button makes room for it.
  EXPECT_EQ(player.Find("mainRoot")->LocalPosition().x, -85);
  // The count tells of the three cleared, of the day and of the week, whose rewards wait, and of nothing else.
  EXPECT_EQ(player.Find(Target("NumLabel").In("missionCountBadge"))->Get<Label>()->Text(), "3");

  // The day's missions looked at, and one newer that is already cleared, are no news.
  std::int64_t newest = 0, newestOpen = 0;
  for (const auto& mission : User::Me()->UserGeneralMissions()) {
    if (!mission->IsDaily()) continue;
    newest = std::max(newest, mission->Id);
    if (!mission->ClearedAt) newestOpen = std::max(newestOpen, mission->Id);
  }
  ASSERT_LT(newestOpen, newest);
  Home::SetLastCheckedUserGeneralDailyMissionId(static_cast<int>(newestOpen));
  player.Wait(1.5f).DoesNotSee("missionNewBadge");
  Home::SetLastCheckedUserGeneralDailyMissionId(static_cast<int>(newest));
  player.Wait(1.5f).DoesNotSee("missionNewBadge");

  // The button is the rookie's while the player has a rookie mission.
  const auto missionButton = [&] { return player.Find("missionSprite")->Get<Sprite>()->SpriteName(); };
  EXPECT_EQ(missionButton(), "btn_mission");
  server["user_missions"].Insert({{"user_id", 1}, {"mission_id", 1001}, {"kind", 10}, {"goal", 10}, {"amount", 0}});
  player.Restart();
  StartGame().Sees("missionSprite");
  EXPECT_EQ(missionButton(), "btn_rookie_mission");
}

TEST_F(HomePageJourney, TheGuideSpeaksInTurnAndTheGainFramesLinger) {
  StartGame();
  const Ref<HomeDozuzuCtrl> guide = Page()->Dozuzu();
  const std::string first = KsStrings::DOZUZU_BALLOON_MISSION_CLEAR;
  const std::string second = KsStrings::DOZUZU_BALLOON_MISSION_ALL_CLEAR;
  const std::string interruption = Format(KsStrings::DOZUZU_BALLOON_LEVELUP, 43, 3);
  guide->PublishMessage(first, 0, false);
  guide->PublishMessage(second, 0, false);
  player.Sees(first).Wait(2);
  guide->PublishMessage(interruption, 0, true);
  player.WaitFor(interruption, 3).Shot("home/guide").Wait(5);
  EXPECT_FALSE(player.CanSee(second));
  player.WaitFor(second, 3);

  const Ref<ExpFrameCtrl> frames = Page()->ExpFrame();
  EXPECT_TRUE(frames->Show());
  EXPECT_TRUE(frames->Hide());
  player.Wait(2);
  EXPECT_FALSE(frames->Show());
  player.Wait(2.5f);
  EXPECT_TRUE(frames->IsVisible());
  player.WaitFor([&] { return !frames->IsVisible(); }, 1);
}

// The hero's EXP follows him along the field, but stays between the field's arrows: at the field's right end it stood
// under the ▶ arrow, which hid its figure.
TEST_F(HomePageJourney, TheHerosExpStaysBetweenTheFieldsArrows) {
  StartGame().Wait(1);
  const Ref<ExpFrameCtrl> frames = Page()->ExpFrame();
  const Ref<SceneObject> hero = Page()->Field()->MeCtrl()->Object();
  const Vec3 stands = hero->Position();
  for (const float side : {1.f, -1.f}) {
    frames->Show();
    hero->SetPosition(stands + Vec3(side * 20, 0, 0));
    player.Wait(0.05f);
    const Rect exp = Placement(*player.Find("expLabel")).Bounds().Union(Placement(*player.Find("expBar")).Bounds());
    EXPECT_GE(exp.min.x, Placement(*player.Find("leftArrow")).Bounds().max.x) << "with the hero at " << side;
    EXPECT_LE(exp.max.x, Placement(*player.Find("rightArrow")).Bounds().min.x) << "with the hero at " << side;
    hero->SetPosition(stands);
  }
}

TEST_F(HomePageJourney, EveryTenthLevelBringsAPresentThatTheGuideAnnounces) {
  server.Me().Set({{"level", 49}, {"exp", 122499}, {"prev_level_exp", 117600}, {"next_level_exp", 122500}});
  StartGame().Wait(1);
  Gain(5, 0);
  Page()->Field()->UpdateUserParams(false);
  player.Sees("hud_level_up").Sees("Lv50達成おめでとう！").Sees("が届いたよ♪").Shot("home/level_present");
}

// The fairy sends the player to the dragon hunt at a level-up only while one is held; its button is grey otherwise.
TEST_F(HomePageJourney, TheLevelUpLineNamesTheDragonHuntOnlyWhileOneIsHeld) {
  server.Me().Set({{"level", 42}, {"exp", 90299}, {"prev_level_exp", 86100}, {"next_level_exp", 90300}});
  StartGame().Wait(1);
  Gain(5, 0);
  Page()->Field()->UpdateUserParams(false);
  player.Sees("Lv43になったね！").Shot("home/level_up_no_hunt");
  EXPECT_FALSE(player.CanSee("ドラゴン討伐に行こ")) << "no hunt is held in this world";
}

class HeldHuntHomeJourney : public HomePageJourney {
 protected:
  HeldHuntHomeJourney() : HomePageJourney("dragon_battle") {}
};

TEST_F(HeldHuntHomeJourney, TheLevelUpLineSendsThePlayerToTheHuntThatIsHeld) {
  server.Me().Set({{"level", 42}, {"exp", 90299}, {"prev_level_exp", 86100}, {"next_level_exp", 90300}});
  StartGame().Wait(1);
  Gain(5, 0);
  Page()->Field()->UpdateUserParams(false);
  player.Sees("Lv43になったね！").Sees("ドラゴン討伐に行こ");
}

class UnitMovieJourney : public HomePageJourney {
 protected:
  UnitMovieJourney() : HomePageJourney("unit_movie") {}
};

TEST_F(UnitMovieJourney, AMovieThatIsDueInterruptsTheEntry) {
  player.Tap("startButton");
  WaitForPage<MovieIntroduceNewUnitsPage>();
  EXPECT_EQ(server.Count("home/init"), 1);
}

// An event's frame takes the holdings' place at the top; they then stand under it, below its last button, and above
// the field where the slimes and the hero walk (up to y 200 of the page).
class LoweredHoldingsJourney : public JourneyTest, public testing::WithParamInterface<const char*> {
 protected:
  LoweredHoldingsJourney() : JourneyTest(GetParam()) {}
};

TEST_P(LoweredHoldingsJourney, StandUnderTheEventsFrameAndAboveTheField) {
  constexpr float FIELD_TOP = 640 + 200 + 40;  // the page's y 200, and a slime's height above its feet
  StartGame().Wait(3).Shot(fmt::format("home/holdings_{}", GetParam()), 0);
  const Ref<SceneObject> holdings = player.Find("itemFrame");
  const Rect box = Placement(*holdings).Bounds();
  EXPECT_GT(box.min.y, FIELD_TOP);
  // The frame's lowest line, its time left.
  EXPECT_LT(box.max.y, Placement(*player.Find("残り")).Bounds().min.y);
}

INSTANTIATE_TEST_SUITE_P(EventWorlds, LoweredHoldingsJourney, testing::Values("scout", "capture"));

// The footer's row moves aside while an event's term is current, whichever event it is, as the battle button does for
// a battle, and stands in the middle when none is.
struct EventTerm {
  const char* name;
  const char* scenario;
  std::function<void(TestServer&)> arrange;
  float rowX;
};

void PrintTo(const EventTerm& term, std::ostream* out) { *out << term.name; }

class EventTermFooterJourney : public JourneyTest, public testing::WithParamInterface<EventTerm> {
 protected:
  EventTermFooterJourney() : JourneyTest(GetParam().scenario) {}
};

TEST_P(EventTermFooterJourney, MovesTheRowAsideWhileAnEventsTermIsCurrent) {
  if (GetParam().arrange) GetParam().arrange(server);
  StartGame().Wait(2);
  EXPECT_FALSE(player.CanSee("homeBattleButton"));
  EXPECT_EQ(player.Find("mainRoot")->LocalPosition().x, GetParam().rowX);
}

INSTANTIATE_TEST_SUITE_P(Terms, EventTermFooterJourney,
                         testing::Values(EventTerm{"none", "", {}, 0}, EventTerm{"scout", "scout", {}, -85},
                                         EventTerm{"capture", "capture", {}, -85},
                                         EventTerm{"raid", "",
                                                   [](TestServer& server) {
                                                     server["raid_events"].Insert(
                                                         {{"id", 1},
                                                          {"term_from", TestServer::START - server::kDay},
                                                          {"term_to", TestServer::START + server::kDay}});
                                                   },
                                                   -85},
                                         // Before its first battle, while its unions are being dealt out.
                                         EventTerm{"region_prepare", "",
                                                   [](TestServer& server) {
                                                     server["guild_region_battles"].Insert(
                                                         {{"id", 1},
                                                          {"label", "第1回 ユニオンバトル"},
                                                          {"prepare_date", TestServer::START - server::kDay},
                                                          {"open_at", TestServer::START - server::kDay},
                                                          {"start_at", TestServer::START + server::kDay},
                                                          {"end_at", TestServer::START + 5 * server::kDay},
                                                          {"close_at", TestServer::START + 7 * server::kDay}});
                                                   },
                                                   -85}),
                         [](const testing::TestParamInfo<EventTerm>& info) { return std::string(info.param.name); });

class AnniversaryJourney : public JourneyTest {
 protected:
  // Opens the sheet as it is on that day.
  Ref<SceneObject> Open(int sheetId, int day) {
    server["user_login_rewards"].Insert({{"id", 900}, {"user_id", 1}, {"login_reward_id", sheetId}, {"counter", day}});
    OpenPage<SettingsPage>();
    const Rec<UserLoginReward> row = UserLoginReward::Find(900);
    const auto popup = PopupManager::CreatePopup(BaseAnniversaryPopup::TemplateFor(*row->LoginReward()));
    popup->Get<BaseAnniversaryPopup>()->Init(row);
    return popup;
  }
};

TEST_F(AnniversaryJourney, ADoubleBonusShowsTodayTomorrowAndTheMilestone) {
  const Ref<SceneObject> popup = Open(3, 3);
  player.Sees("3日目の報酬だよ！").Sees("ダブルボーナス").Sees("報酬はプレゼントボックスに届いています");
  player.Shot("home/anniversary_today");
  ExpectSparklesUnderTheWords("the day's prize");
  player.Tap("anniversarySkip");
  player.Sees("明日はこれ").Wait(1).Tap("anniversarySkip");
  player.Sees("あと4回のログインで").Shot("home/anniversary_milestone").Tap("anniversarySkip");
  player.WaitFor([&] { return !popup; });
}

TEST_F(AnniversaryJourney, ALoopOfTwentyDaysGoesRoundUnderHastyTaps) {
  server["login_rewards"].At(3)["loop"] = true;
  server["login_reward_items"].EraseWhere({{"login_reward_id", 3}});
  for (int day = 1; day <= 20; ++day) {
    server["login_reward_items"].Insert({{"id", 9000 + day},
                                         {"login_reward_id", 3},
                                         {"counter", day},
                                         {day % 5 ? "item_id" : "card_id", day % 5 ? 41 : 10008},
                                         {"amount", day % 5 ? 1000 * day : 1},
                                         {"milestone_login_reward_item_id", 9005}});
  }
  const Ref<SceneObject> popup = Open(3, 12);
  player.Wait(0.8f).TapAt({360, 640}).Sees("12日目の報酬だよ！").Shot("home/anniversary_loop");
  player.TapAt({360, 640}).TapAt({360, 640}).TapAt({360, 640}).Sees("あと5回のログインで");
  player.TapAt({360, 640}).TapAt({360, 640}).WaitFor([&] { return !popup; });
}

TEST_F(AnniversaryJourney, ASheetWithoutABoardStillEndsOnItsLastDay) {
  // Three days, a length that no board lays out.
  for (const int day : {4, 5}) server["login_reward_items"].EraseWhere({{"login_reward_id", 4}, {"counter", day}});
  server["login_reward_items"].At(403)["milestone_login_reward_item_id"] = nullptr;
  const Ref<SceneObject> popup = Open(4, 3);
  player.Sees("3日目のプレゼントだよ！").DoesNotSee("開催期間").Wait(1).Tap("anniversarySkip");
  player.WaitFor([&] { return !popup; });
}

}  // namespace
}  // namespace olvane
