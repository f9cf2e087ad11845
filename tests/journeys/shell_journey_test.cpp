#include "deck/screens.h"
#include "engine/input/app_events.h"
#include "engine/render/entry_pictures.h"
#include "engine/scene/world.h"
#include "engine/web/web_view.h"
#include "engine/widgets/sprite.h"
#include "guild/search/screens.h"
#include "home/screens.h"
#include "home/settings/screens.h"
#include "model/guild/guild_letter.h"
#include "model/owned/user_beast.h"
#include "model/preferences/setting_home.h"
#include "model/social/user_letter.h"
#include "model/user/user.h"
#include "shell/links/page_link_util.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/web/screens.h"
#include "social/profile/screens.h"
#include "tests/support/field_journey_test.h"
#include "tests/support/logged_errors.h"
#include "units/grid/screens.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

using Setting::Home;

constexpr int GIL_SLIME = 2;

// The frame of every screen, played from the home page with the pages that there are.
class ShellPlayJourney : public FieldJourneyTest {
 protected:
  using FieldJourneyTest::FieldJourneyTest;

  Player& OpenLink(const std::string& key) {
    PageLinkUtil::Open(AcceptedPageLink(key));
    return player;
  }
  Player& WaitUntilHome() {
    WaitForPage<HomeQuestPage>();
    WaitUntilFree();
    return player;
  }
  static Ref<WebView> PageWebView() { return World::FindComponent<WebView>(); }
  static bool ShowsWebPage() { return PageWebView() && PageWebView()->IsShown(); }
  bool IsOn(const std::string& id) { return player.Find(id)->Get<Sprite>()->SpriteName() == "btn_on"; }
  Player& OpenSettingsFromTheMenu() {
    player.Tap("menuButton").Sees("所持メダル").Tap("設定");
    return WaitForPage<SettingsPage>();
  }
};

// The links that name a screen's tab or mode open it there, by the screen's own values.
TEST_F(ShellPlayJourney, LinksOpenTheTabOrModeTheyName) {
  SkipMiniTutorials();
  StartGame();
  OpenLink("scout");
  WaitForPage<GuildSearchPage>().Sees("他ギルドからの勧誘");
  OpenLink("powerup_beast");
  WaitForPage<PowerupPage>().Sees("育成するドラゴンを選択してください。");
  player.Wait(1);
  OpenLink("powerup_card");
  WaitForPage<PowerupPage>().Sees("強化するオーブを選択してください。").Wait(1);
  OpenLink("profile");
  WaitForPage<ProfilePage>().Sees(User::Me()->Label.Typed());
}

TEST_F(ShellPlayJourney, FromTheDeckBackHomeWhereTheBackKeyAsksBeforeQuitting) {
  SkipMiniTutorials();
  StartGame().Tap("ユニット");
  WaitForPage<PowerupTopPage>().Sees("LightUnitStay").Shot("shell/journey_unit_top").Tap("デッキ編成");
  WaitForPage<DeckPage>().Wait(0.5f).Shot("shell/journey_deck").Tap("backButton");
  WaitForPage<PowerupTopPage>().Sees("LightUnitStay").Tap("backButton");
  WaitUntilHome().DoesNotSee("backButton");
  EXPECT_EQ(server.Count("home/init"), 2);

  player.Back().Sees("アプリを終了します。よろしいですか？").Shot("shell/journey_quit").Tap("キャンセル");
  player.DoesNotSee("アプリを終了します。よろしいですか？").Tap("menuButton").Sees("所持メダル");
  EXPECT_FALSE(AppEvents::IsQuitRequested());
}

// A footer button lights its own area alone and starts the history afresh: back from there leads home, not to the
// page the player came from.
TEST_F(ShellPlayJourney, AFooterButtonLightsItsAreaAloneAndBeginsTheWayBackAgain) {
  SkipMiniTutorials();
  const auto lit = [&] {
    std::vector<std::string> on;
    for (const char* light : {"LightHomeStay", "LightUnitStay", "LightGachaStay", "LightGuildStay"})
      if (player.CanSee(light)) on.emplace_back(light);
    return on;
  };
  StartGame();
  EXPECT_THAT(lit(), testing::ElementsAre("LightHomeStay"));
  player.Tap("ユニット");
  WaitForPage<PowerupTopPage>().Tap("デッキ編成");
  WaitForPage<DeckPage>().Wait(0.5f);
  EXPECT_THAT(lit(), testing::ElementsAre("LightUnitStay"));
  player.Tap("buttonGacha").Sees("レアガチャ10連");
  EXPECT_THAT(lit(), testing::ElementsAre("LightGachaStay"));
  player.Tap("buttonGuild").Sees("ギルドランク");
  EXPECT_THAT(lit(), testing::ElementsAre("LightGuildStay"));
  player.Tap("backButton");
  WaitUntilHome();
}

// The talk button's badge stands while the greeting or the guild's talk is unread, and goes once both are read.
TEST_F(ShellPlayJourney, TheTalkBadgeGoesOnlyOnceTheGreetingAndTheTalkAreRead) {
  SkipMiniTutorials();
  StartGame();
  WaitUntilHome().Sees("homeMenuBadge");
  GuildLetter::ReadTalk();
  player.Wait(1.5f).Sees("homeMenuBadge");
  UserLetter::ReadHello();
  player.Wait(1.5f).DoesNotSee("homeMenuBadge");
}

// Read the other way round, the guild's talk alone holds the talk button's badge, and the talk window's メッセージ tab,
// which is the greetings', says nothing of it.
TEST_F(ShellPlayJourney, TheGuildsTalkAloneHoldsTheTalkBadgeAndNotTheMessagesTab) {
  SkipMiniTutorials();
  StartGame();
  WaitUntilHome().Sees("homeMenuBadge");
  UserLetter::ReadHello();
  player.Wait(1.5f).Sees("homeMenuBadge");
  player.Tap("homeTalkButton").Sees("messageInput");
  EXPECT_FALSE(player.CanSee("messageBadge")) << "the greetings are read";
  player.Back().DoesNotSee("messageInput").Wait(1.5f).DoesNotSee("homeMenuBadge");
}

TEST_F(ShellPlayJourney, TheBackKeyPutsTheDragonSortAwayWithoutClosingIt) {
  SignIn();
  OpenPage<GridPowerupBeastBasePage>({.selectable = ListOf<IUserUnit>(UserBeast::PowerupableUserBeasts())});
  player.Tap("sortButton").Tap("ブースト").Sees("ブースト効果").Back().DoesNotSee("ブースト効果").Wait(0.5f);
  EXPECT_EQ(PopupManager::GetPopupCount(), 1);
  player.Tap("sortButton").Sees("ブースト効果");
}

TEST_F(ShellPlayJourney, TheShopsWebPageKeepsItsOwnHistoryAndLeadsOn) {
  StartGame();
  OpenLink("web_shop");
  WaitForPage<WebViewPage>().Sees("エリクサー×1").Shot("shell/journey_shop");
  EXPECT_EQ(server.Last("web/shops/index").Field("@"), server.Me()["_key"].Text());
  EXPECT_EQ(server.Last("web/shops/index").Field("__wb_w"), "720");
  EXPECT_TRUE(player.CanTap("menuButton") && player.CanTap("ホーム"));

  player.Tap("購入").Sees("購入の確認").Tap("backButton").Sees("エリクサー×1");
  EXPECT_EQ(server.Count("web/shops/index"), 2);
  EXPECT_EQ(server.Last("web/shops/index").Field("__wb_noback"), "true");

  // A link of the page leads to another screen, from which the back button returns to the shop.
  server.Next("web/shops/index").Body("<p>ショップ</p><a href='olvane://profile?user_id=2'>ミナモのプロフィール</a>");
  player.Wait(1);
  OpenLink("web_shop").Sees("ミナモのプロフィール").Wait(1).Tap("ミナモのプロフィール");
  WaitForPage<ProfilePage>();
  EXPECT_EQ(server.Last("users/show").Field("user_id"), "2");
  player.Tap("backButton");
  WaitForPage<WebViewPage>();
  player.Tap("backButton").Sees("エリクサー×1").Tap("backButton");
  WaitUntilHome();
}

TEST_F(ShellPlayJourney, ARefusedPageLeavesTheWebPageAndItsBackButtonWorking) {
  StartGame();
  OpenLink("web_shop");
  WaitForPage<WebViewPage>().Sees("エリクサー×1");
  server.Next("home/init").Errors("ただいま混み合っています。");
  player.Tap("ホーム").Sees("ただいま混み合っています。").DoesNotSee("エリクサー×1").Tap("閉じる");
  player.Sees("エリクサー×1").Shot("shell/journey_refused");
  EXPECT_FALSE(PageManager::IsLoading());
  EXPECT_TRUE(ShowsWebPage());
  player.Tap("backButton");
  WaitUntilHome();
}

// A window waits a moment for the pictures of a page coming in, from the moment the built page shows until a few
// frames after its change ends; then it shows each frame as soon as it is drawn. A refused change shows no page, and
// holds no frame.
TEST_F(ShellPlayJourney, AChangeOfPageHoldsItsPicturesWhileItComesInAndLetsGoAfter) {
  // The frames shown in a window, each of which counts off the hold, until it lets go.
  const auto framesTillLetGo = [&] {
    int frames = 0;
    player.WaitFor(
        [&] {
          EntryPictures::FrameShown();
          ++frames;
          return !EntryPictures::IsEntering();
        },
        5);
    return frames;
  };
  SkipMiniTutorials();
  StartGame();
  WaitUntilHome();
  framesTillLetGo();
  player.Tap("ユニット");
  // Whether the page came in while its change was still going on.
  bool changed = false, entered = false;
  player.WaitFor([&] {
    changed = changed || PageManager::IsLoading();
    entered = entered || (PageManager::IsLoading() && EntryPictures::IsEntering());
    return changed && !PageManager::IsLoading();
  });
  EXPECT_TRUE(entered);
  WaitForPage<PowerupTopPage>();
  EXPECT_TRUE(EntryPictures::IsEntering()) << "the frames just after the change";
  EXPECT_LE(framesTillLetGo(), EntryPictures::FRAMES_AFTER);

  OpenLink("web_shop");
  WaitForPage<WebViewPage>().Sees("エリクサー×1");
  framesTillLetGo();
  server.Next("home/init").Errors("ただいま混み合っています。");
  player.Tap("ホーム").Sees("ただいま混み合っています。");
  player.Tap("閉じる").Sees("エリクサー×1").WaitFor([] { return !PageManager::IsLoading(); });
  EXPECT_FALSE(EntryPictures::IsEntering());
}

TEST_F(ShellPlayJourney, TheSettingsFromTheMenuSurviveARestart) {
  StartGame();
  OpenSettingsFromTheMenu().Shot("shell/journey_settings");
  player.Tap("bgmSlider").Tap("battleStartSprite").Tap("countdownPresentSprite");
  player.WaitFor([&] { return server.Count("notification_setting/set") == 1 && !IsOn("countdownPresentSprite"); });
  EXPECT_EQ(server.Last("notification_setting/set").Field("enabled"), "0");
  EXPECT_FALSE(IsOn("battleStartSprite"));
  const float volume = AudioManager::getBGMVolume();
  EXPECT_LT(volume, 0.9f);

  player.Restart();
  StartGame();
  OpenSettingsFromTheMenu();
  EXPECT_FLOAT_EQ(AudioManager::getBGMVolume(), volume);
  EXPECT_FALSE(IsOn("battleStartSprite"));
  player.ScrollTo("countdownPresentSprite");
  EXPECT_FALSE(IsOn("countdownPresentSprite"));
}

// Each switch of a notification that the server sends, in a world of each event that has one of its own.
class NotificationSwitchJourney : public ShellPlayJourney, public testing::WithParamInterface<const char*> {
 protected:
  NotificationSwitchJourney() : ShellPlayJourney(GetParam()) {}
};

TEST_P(NotificationSwitchJourney, EachSwitchTurnedOffAndOnAgainIsKeptByTheServerOverARestart) {
  // The switch, and the row of "notification_settings" that it turns.
  std::vector<std::pair<std::string, server::Id>> switches{{"battleJoinNotificationSprite", 5},
                                                           {"countdownPresentSprite", 4}};
  const std::string world = GetParam();
  if (world == "capture") switches.emplace_back("homeEventSprite", 1);
  if (world == "scout") switches.emplace_back("homeEventSprite", 2);
  if (world == "raid") switches.emplace_back("homeEventSprite", 3);
  const auto kept = [&](server::Id setting) -> std::optional<bool> {
    const server::Row* choice =
        server.Peek()["user_notification_settings"].FindBy({{"user_id", 1}, {"notification_setting_id", setting}});
    if (!choice || (*choice)["enabled"].IsNull()) return std::nullopt;
    return (*choice)["enabled"].Bool();
  };

  StartGame();
  OpenSettingsFromTheMenu();
  for (const bool on : {false, true}) {
    for (const auto& [id, setting] : switches) {
      player.ScrollTo(id);
      ASSERT_EQ(IsOn(id), !on) << id;
      const int sent = server.Count("notification_setting/set");
      player.Tap(id).WaitFor([&] { return server.Count("notification_setting/set") == sent + 1 && IsOn(id) == on; });
      EXPECT_EQ(kept(setting), on) << id;
    }
    player.Shot(fmt::format("shell/notifications_{}_{}", *world.c_str() ? world : "plain", on ? "on" : "off"));
    player.Restart();
    StartGame();
    OpenSettingsFromTheMenu();
    for (const auto& [id, setting] : switches) {
      player.ScrollTo(id);
      EXPECT_EQ(IsOn(id), on) << id << " after a restart";
      EXPECT_EQ(kept(setting), on) << id;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Worlds, NotificationSwitchJourney, testing::Values("", "capture", "scout", "raid"),
                         [](const auto& info) { return *info.param ? std::string(info.param) : std::string("plain"); });

TEST_F(ShellPlayJourney, ComingBackSendsTheHuntsGainsOnlyFromHome) {
  EnterWith({GIL_SLIME, GIL_SLIME});
  const std::int64_t hunted = User::Me()->SlimeP;
  // The field's own sending fails, so the gains wait for the next one.
  server.Next(GET_ITEMS).Errors("ただいま受け取れません。");
  Defeat(Slimes().at(0));
  CloseAlert();
  EXPECT_EQ(Home::SavedSlimeHuntCount(), 1);
  const int penny = Home::SavedPenny();
  EXPECT_GT(penny, 0);

  player.Minimize().Restore();
  WaitForSendings(2);
  player.Shot("shell/journey_resumed");
  EXPECT_EQ(server.Last(GET_ITEMS).Field("slime_p"), "1");
  EXPECT_EQ(server.Last(GET_ITEMS).Field("penny"), std::to_string(penny));
  EXPECT_EQ(Home::SavedSlimeHuntCount(), 0);
  EXPECT_EQ(Home::SavedPenny(), 0);
  EXPECT_EQ(User::Me()->SlimeP, hunted + 1);
  const int resumes = server.Count("init/resume");

  OpenSettingsFromTheMenu();
  player.Minimize().Restore().WaitFor([&] { return server.Count("init/resume") == resumes + 1; });
  EXPECT_EQ(server.Count(GET_ITEMS), 2);
}

TEST_F(ShellPlayJourney, ANewsPageThatCannotBeHadLeavesNoViewBehind) {
  StartGame();
  server.Always("web/news/index").Drop();
  OpenLink("web_news").Sees("通信エラーが発生しました。").Shot("shell/journey_news_error").Tap("閉じる");
  player.Wait(0.5f).Shot("shell/journey_news_closed");
  EXPECT_FALSE(PageWebView());
  EXPECT_FALSE(KsLoadingManager::IsShowing());
  player.Tap("backButton");
  WaitUntilHome();
}

}  // namespace
}  // namespace olvane
