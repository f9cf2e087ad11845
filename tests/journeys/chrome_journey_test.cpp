#include "deck/screens.h"
#include "engine/content/template.h"
#include "engine/input/app_events.h"
#include "engine/render/placement.h"
#include "engine/widgets/label.h"
#include "gacha/screens.h"
#include "home/screens.h"
#include "home/settings/screens.h"
#include "model/preferences/setting_home.h"
#include "shell/application/application_manager.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/chrome/common_header_ctrl.h"
#include "shell/links/link_table.h"
#include "shell/links/page_link_util.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"
#include "social/profile/screens.h"
#include "tests/support/journey_test.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

using testing::ElementsAre;

// Keeps the parameters that it was opened with.
class EchoPage : public BasePage {
  COMPONENT(EchoPage, BasePage);

 public:
  Routine Init(Params given) override {
    param = given;
    co_return;
  }

  Params param;
};
DEFINE_COMPONENT(EchoPage);

class ChromeJourney : public JourneyTest {
 protected:
  void OnLaunched() override {
    for (const std::string name : {"PowerupTopPage", "DeckPage", "ProfilePage", "WebViewPage"}) {
      Template::Provide(Template::FromText("<Page component='EchoPage'/>", "Page/" + name));
    }
  }

  static Params Opened() { return PageManager::GetCurrentPage().As<EchoPage>()->param; }
};

TEST_F(ChromeJourney, TheHeaderFollowsTheBattleAndComesBackAfterHiding) {
  OpenPage<SettingsPage>().Sees("1:59:5");
  server.Me()["battle_start_at"] = TestServer::START - 60;
  server.Me()["battle_end_at"] = TestServer::START + 600;
  player.Minimize().Restore().Sees("header_btn_battle_now").Shot("shell/in_battle");
  EXPECT_EQ(server.Count("init/resume"), 1);

  CommonHeaderCtrl::HideAnimation(0.3f);
  CommonFooterCtrl::HideAnimation(0.3f);
  player.DoesNotSee("menuButton").DoesNotSee("ホーム");
  CommonHeaderCtrl::Show();
  CommonFooterCtrl::ShowAnimation(0.3f);
  player.Wait(0.5f);
  EXPECT_TRUE(player.CanTap("menuButton"));
  EXPECT_TRUE(player.CanTap("ホーム"));
}

// A battle fought while any event of battles runs shows the event's button and glow in the header, not the usual ones.
// The AP pill holds a player's AP of two or three figures clear of its rounded ends: 114 touched its rim.
TEST_F(ChromeJourney, TheHeadersApStandsClearOfItsPillsEnds) {
  OpenPage<SettingsPage>();
  for (const int ap : {7, 99, 114, 120}) {
    server.Me()["ap"] = ap;
    player.Minimize().Restore();
    // The header looks again as the clock turns its second, and then runs its figure to the new AP.
    const Ref<Label> label = player.Find("apLabel")->Get<Label>();
    player.WaitFor([&] { return label->Text() == std::to_string(ap); }, 3);
    player.Wait(0.5f);
    const Rect pill = Placement(*player.Find("apBar")).Bounds();
    const float half = label->PrintedSize().x / 2;
    const float centre = Placement(*label->Object()).Bounds().Center().x;
    // Clear of the ends' curve by a few pixels at the figures' height.
    const float margin = pill.Size().y / 2 - 4;
    EXPECT_GE(centre - half, pill.min.x + margin) << ap << " is pressed against the pill's left end";
    EXPECT_LE(centre + half, pill.max.x - margin) << ap << " is pressed against the pill's right end";
    EXPECT_GE(label->PrintedFontSize(), 20) << ap << " shrank to be read with difficulty";
    if (ap == 114) player.Shot("shell/header_ap_three_figures");
  }
}

TEST_F(ChromeJourney, ABattleOfAnEventShowsItsOwnButtonInTheHeader) {
  const auto shown = [&](const char* id) { return CommonHeaderCtrl::INSTANCE()->Object()->FindById(id)->ActiveSelf(); };
  server.Me()["battle_start_at"] = TestServer::START - 60;
  server.Me()["battle_end_at"] = TestServer::START + 600;
  OpenPage<SettingsPage>().Sees("header_btn_battle_now");
  EXPECT_TRUE(shown("battleButtonEffectNormal"));
  EXPECT_FALSE(shown("battleButtonEffectEvent"));
  for (const char* events : {"guild_battle_event_leagues", "special_reward_guild_battle_terms", "guild_battle_events",
                             "guild_ranking_battles", "guild_battle_event_braveries", "guild_region_battles",
                             "guild_tournament_battles", "guild_battle_event_kings"}) {
    SCOPED_TRACE(events);
    server[events].Insert(
        {{"id", 901}, {"start_at", TestServer::START - 86400}, {"end_at", TestServer::START + 86400}});
    player.Restart();
    OpenPage<SettingsPage>().Sees("header_btn_reward_battle_now");
    EXPECT_FALSE(shown("battleButtonEffectNormal"));
    EXPECT_TRUE(shown("battleButtonEffectEvent"));
    server[events].EraseWhere({{"id", 901}});
  }
  player.Shot("shell/in_event_battle");
}

// A tap on the footer while a page change holds the blocker is the player's next wish, on a control that stays where
// it is: it is kept, and pressed once the change is done, where it was lost. A tap there for the page that goes, or
// one on the footer of a page that hides it, is not.
TEST_F(ChromeJourney, AFootersTapDuringAPageChangeIsKeptForItAlone) {
  StartGame().Tap("ユニット");
  WaitForPage<PowerupTopPage>().Wait(1);
  const Vec2 gacha = Placement(*player.Find("buttonGacha")).Bounds().Center();
  player.Tap("ホーム").Wait(0.2f);
  ASSERT_TRUE(BlockManager::IsBlock()) << "the change holds the blocker";
  player.TapAt(gacha);
  WaitForPage<GachaPage>();

  // A tap on the page that goes is dropped as before.
  player.Wait(1).Tap("ホーム").Wait(0.2f);
  ASSERT_TRUE(BlockManager::IsBlock());
  player.TapAt({360, 640});
  WaitForPage<HomeQuestPage>().Wait(2);
  EXPECT_TRUE(PageManager::IsCurrentPage<HomeQuestPage>());
}

TEST_F(ChromeJourney, TheBackKeyGoesToWhatIsOnTop) {
  player.Wait(1).Back().Sees("アプリを終了します。").Back().DoesNotSee("アプリを終了します。");
  EXPECT_FALSE(AppEvents::IsQuitRequested());

  OpenPage<SettingsPage>().Tap("ユニット");
  WaitForPage<PowerupTopPage>();
  PageManager::Go<DeckPage>();
  player.Back().Sees("バックキーが使用できない画面です").Sees("LightUnitStay").Shot("shell/toast");

  PopupManager::CreatePopup(Template::FromText("<Popup component='BasePopup' title='お知らせ'/>", "Popup/Notice"));
  player.Sees("お知らせ").Back().DoesNotSee("お知らせ");
  EXPECT_TRUE(PageManager::IsCurrentPage<DeckPage>());
  player.Back();
  WaitForPage<PowerupTopPage>();
}

TEST_F(ChromeJourney, ACollaborationGachaTellsItsEndUntilItIsOver) {
  server["gachas"].Insert(
      {{"has_collabo", true}, {"start_at", TestServer::START - 60}, {"end_at", TestServer::START + 65 * 60}});
  OpenPage<SettingsPage>({}, "HomeQuest").Sees("6/12").Sees("11:5まで").Shot("shell/collabo");
  SkipTime(TimeSpan::FromMinutes(70));
  player.Sees("buttonGachaIcon").DoesNotSee("11:5まで");
}

TEST_F(ChromeJourney, LinksOpenOneAtATimeAndBannersAreRedirected) {
  OpenPage<SettingsPage>();
  PageLinkUtil::Open({"profile", "user_id=42"});
  PageLinkUtil::Open({"deck", ""});
  WaitForPage<ProfilePage>();
  EXPECT_EQ(ArgsOf<ProfilePage>(Opened()).userId, 42);

  player.Wait(0.7f);
  server.Next("campaign/banner_tracker").Replace({{"redirect_url", "/web/guilds/index?x=1"}});
  PageLinkUtil::Open({"banner_tracker", "id=7&place=home"});
  WaitForPage<WebViewPage>();
  EXPECT_EQ(server.Last("campaign/banner_tracker").Field("place"), "home");
  EXPECT_EQ(ArgsOf<WebViewPage>(Opened()).url, server.Url() + "web/guilds/index?x=1");
  player.Sees("LightGuildStay");
}

TEST_F(ChromeJourney, GainsMadeWhileOthersAreSentAreKept) {
  using Setting::Home;
  OpenPage<SettingsPage>();
  Home::SetSavedExp(100);
  server.Next("home/get_items").Errors("混み合っています。");
  ApplicationManager::GetItems(false);
  player.Tap("閉じる").Wait(0.5f);
  EXPECT_EQ(Home::SavedExp(), 100);

  bool sent = false;
  bool refused = false;
  server.Next("home/get_items").Replace({{"exp", 100}});
  ApplicationManager::GetItems(false, [&] { sent = true; });
  Home::SetSavedExp(130);
  Home::SetSavedRareToken(77);
  ApplicationManager::GetItems(false, {}, {}, [&] { refused = true; });
  player.WaitFor([&] { return sent; });
  EXPECT_TRUE(refused);
  EXPECT_EQ(Home::SavedExp(), 30);
  EXPECT_EQ(Home::SavedRareToken(), 77);
}

TEST(PageLinkUtil, ReadsLinkTexts) {
  EXPECT_EQ(LinkTable().size(), 61u);
  EXPECT_FALSE(PageLinkUtil::LeadsSomewhere("popup_event_login"));
  EXPECT_EQ(PageLinkUtil::GetLongParam("user_id"), 1);
  EXPECT_EQ(PageLinkUtil::GetLongParam("user_id=abc"), 0);
  EXPECT_THAT(PageLinkUtil::getStringArrayForCreateParam("a=1&&b=&c=x=y"), ElementsAre("a", "1", "b", "", "c", "x=y"));
  EXPECT_THAT(PageLinkUtil::getStringArrayForCreateParam(""), ElementsAre());
}

}  // namespace
}  // namespace olvane
