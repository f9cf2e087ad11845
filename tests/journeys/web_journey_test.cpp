#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "engine/render/placement.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/web/layout_thread.h"
#include "engine/web/page_budgets.h"
#include "engine/web/web_view.h"
#include "framework/web_page_urls.h"
#include "home/screens.h"
#include "home/settings/screens.h"
#include "model/user/user.h"
#include "platform/bitmap.h"
#include "server/rewards.h"
#include "shell/links/page_link_util.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"
#include "shell/web/web_view_popup.h"
#include "startup/title/screens.h"
#include "tests/support/journey_test.h"
#include "tests/support/logged_errors.h"
#include "tests/support/pictures.h"
#include "tests/support/test_device.h"

namespace olvane {
namespace {

using Seconds = std::chrono::duration<double>;

// Tables within tables, which the layout goes through again for every table around each.
std::string NestedTables(int depth) {
  std::string page;
  for (int level = 0; level < depth; ++level) page += "<table><tr><td>";
  page += "奥";
  for (int level = 0; level < depth; ++level) page += "</td></tr></table>";
  return page;
}

constexpr int SLOW_DEPTH = 90;

class WebJourney : public JourneyTest {
 protected:
  Player& OpenWeb(const std::string& path, const std::string& anchor = "") {
    SignIn();
    return OpenPage<WebViewPage>({.url = KsConst::WebPageUrl(path), .anchor = anchor});
  }
  Player& OpenLink(const std::string& key) {
    PageLinkUtil::Open(AcceptedPageLink(key));
    return player;
  }
};

// A ranking's place and figure stand in sight beside a name however long its owner typed it: they stood centred on a
// row twenty lines high, below the view.
TEST_F(WebJourney, ARankingsPlacesAndFiguresStandBesideTheLongestName) {
  server.MakeStrangers(std::string(300, 'W'));
  StartGame().Tap("buttonGuild").Tap(Target("ランキング").In("guildGradeBorderRoot"));
  player.WaitFor("1位", 10).Wait(1).Shot("web/ranking_long_names");
  EXPECT_TRUE(player.CanSee("1位"));
  EXPECT_TRUE(player.CanSee("2位"));
}

TEST_F(WebJourney, TheShopKeepsAHistoryOfItsOwnAndSells) {
  OpenWeb("helps/index").Sees("もくじ");
  OpenLink("web_shop").Sees("エリクサー×1").Shot("web/shop");
  const auto rowAt = [&] { return Placement(*player.Find("エリクサー×1")).Bounds().Center(); };
  const Vec2 before = rowAt();
  EXPECT_EQ(server.Last("web/shops/index").Field("@"), server.Me()["_key"].Text());
  EXPECT_EQ(server.Last("web/shops/index").Field("__wb_w"), "720");

  // The confirmation says what the player holds before and after, as a draw's does.
  const std::int64_t jewels = server::AmountOf(server.Peek(), server.Me().Id(), server::item::kJewel);
  player.Tap("購入")
      .Sees("購入の確認")
      .Sees("購入後のジェム")
      .Sees(Format("{0:#,0}個", jewels - server.Peek()["shop_goods"].At(1)["price"].Int()));
  player.Shot("web/shop_confirm").Tap("backButton").Sees("エリクサー×1");
  EXPECT_EQ(server.Last("web/shops/index").Field("__wb_noback"), "true");

  player.Tap("購入").Tap("購入する").Sees("スライムパウダー×1を購入しました。").Shot("web/shop_bought");
  // The line of what was sold stands in a place of its own: the rows stay where the player saw them, and a tap aimed
  // at one before the purchase still reaches it.
  EXPECT_EQ(rowAt(), before) << "the rows moved under the line of what was sold";
  player.Minimize().Restore().Wait(1).Sees("購入しました。").Back().Sees("購入の確認");
  EXPECT_EQ(server.Count("web/shops/buy"), 1);
  player.Back().Sees("エリクサー×1").Back().Sees("もくじ");
}

// A view built again on the way back, as it is after a screen of another scene, opens on the page the player had got
// to.
TEST_F(WebJourney, AViewBuiltAgainOnTheWayBackOpensWhereThePlayerHadGot) {
  OpenWeb("helps/index").Tap("限界突破について").Sees("限界をこえて強くなる");
  OpenPage<SettingsPage>({}, "HomeQuest").Back();
  player.Sees("限界をこえて強くなる").DoesNotSee("もくじ");
  EXPECT_EQ(server.Count("web/helps/index"), 1);
}

TEST_F(WebJourney, WhatAPageSpendsIsCountedOnTheGamesOwnScreens) {
  StartGame().Tap("menuButton").Sees("85枚").Tap("交換所");
  player.Tap("レアメダル交換所").Tap(Target("交換").Nth(0)).Tap("交換する").Sees("交換しました。");
  player.Tap("menuButton").Sees("35枚").Shot("web/menu_after_exchange");
  EXPECT_EQ(server.Count("web/shops/buy"), 1);
}

TEST_F(WebJourney, AnchorsFormsAndMessages) {
  OpenWeb("helps/index", "#trouble").Sees("画像が表示されない").DoesNotSee("もくじ");
  player.Tap("オーブとドラゴン").Sees("限界突破について").DoesNotSee("もくじ").Shot("web/help");
  EXPECT_EQ(server.Count("web/helps/index"), 1);

  player.Tap("お問い合わせ").Type("body", "a&b 竜").Shot("web/inquiry").Tap("wants_reply").Tap("送信する");
  player.Sees("受け付けました");
  EXPECT_EQ(server.Last("web/inqueries/create").Field("body"), "a&b 竜");
  EXPECT_FALSE(server.Last("web/inqueries/create").Has("wants_reply"));

  server.Next("web/helps/index").Body("<a href='olvane://web_others?news/show?id=3&__wb_reload=true'>記事</a>");
  player.Tap("ヘルプを見る").Tap("記事").Sees("ルナリア").Shot("web/article");
  EXPECT_FALSE(server.Last("web/news/show").Has("__wb_reload"));
}

// A page that asks to be loaded again as the player comes back into the game is loaded the once, not at every return.
TEST_F(WebJourney, APageThatAsksToBeLoadedAgainIsLoadedOnceAsThePlayerComesBack) {
  server.Next("web/helps/index").Body("<a href='olvane://sound?se=ok&__wb_reload=true'>音</a>");
  OpenWeb("helps/index").Tap("音").Wait(1);
  const int loads = server.Count("web/helps/index");
  for (const int after : {loads + 1, loads + 1}) {
    player.Minimize().Wait(1);
    player.Restore().Wait(2);
    EXPECT_EQ(server.Count("web/helps/index"), after);
  }
}

TEST_F(WebJourney, APageThatFailsLeavesTheWayBackOpen) {
  OpenWeb("helps/index").Sees("もくじ");
  server.Next("web/news/index").Drop();
  server.Always("web/news/index").Drop();
  OpenLink("web_news").Sees("通信エラーが発生しました。").Tap("閉じる").DoesNotSee("もくじ");
  EXPECT_FALSE(KsLoadingManager::IsShowing());
  player.Tap("backButton").Sees("もくじ");
}

// Boxes whose borders overflow make the page as tall as a layout can count, which shows, scrolls and leads back.
TEST_F(WebJourney, APageTallerThanALayoutCanCountIsShownAndLeftAsAnyOther) {
  OpenWeb("helps/index").Sees("もくじ");
  server.Next("web/news/index").Body("<style>:before{border:8888888888}body{margin:-2}</style><p>月</p>");
  OpenLink("web_news").Sees("月");
  player.Swipe(Toward::Up).Swipe(Toward::Down).Tap("backButton").Sees("もくじ");
}

// A page that would take minutes to lay out holds no frame: the back key is answered meanwhile, and at the budget the
// layout is given up and fails as a dropped page does.
TEST_F(WebJourney, APageThatTakesTooLongToLayOutIsGivenUpWhileTheGameGoesOn) {
  settings = "PageLayoutSeconds,3";
  OpenWeb("helps/index").Sees("もくじ");
  awaitsPageLayouts = false;
  server.Next("web/news/index").Body(NestedTables(SLOW_DEPTH));
  OpenLink("web_news").WaitFor([] { return WebView::PagesLayingOut() > 0; });
  const auto began = std::chrono::steady_clock::now();
  const auto secondsSince = [&] { return Seconds(std::chrono::steady_clock::now() - began).count(); };
  player.Back().Sees("バックキーが使用できない画面です");
  EXPECT_LT(secondsSince(), 1.5);

  awaitsPageLayouts = true;
  player.Sees("通信エラーが発生しました。").Tap("閉じる");
  EXPECT_LT(secondsSince(), 10);
  EXPECT_EQ(WebView::PagesLayingOut(), 0);
  EXPECT_THAT(LoggedLines(), testing::Contains(testing::HasSubstr("Gave up laying out")));
  player.Tap("backButton").Sees("もくじ");
}

// A new page waits to be laid out while as many layouts let go as the bound are still ending, and is laid out as soon
// as one of them ends; with one fewer still ending it is laid out at once.
TEST_F(WebJourney, APageWaitsToBeLaidOutWhileTheMostLayoutsLetGoAreStillEnding) {
  // The journey cannot wait for every layout to end, as those held do not.
  awaitsPageLayouts = false;
  OpenWeb("helps/index").Sees("もくじ");
  const Ref<WebView> view = World::FindComponent<WebView>();
  player.WaitFor([&] { return !view->IsLoading(); });
  // Each holds its thread, deaf to being let go, until it is freed: as the library's reading of a large page does.
  std::vector<std::shared_ptr<std::atomic<bool>>> holds;
  const auto letGoOneHeld = [&holds] {
    const auto freed = holds.emplace_back(std::make_shared<std::atomic<bool>>(false));
    const LayoutThread held(
        [freed](const LayoutStop&) {
          while (!*freed) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return PageLayout{};
        },
        60);
  };
  while (holds.size() + 1 < LayoutThread::MOST_LET_GO) letGoOneHeld();
  view->LoadHtml("<p>月</p>", KsConst::WebPageUrl("helps/index"));
  player.Sees("月");

  letGoOneHeld();
  EXPECT_EQ(LayoutThread::LetGoStillEnding(), LayoutThread::MOST_LET_GO);
  view->LoadHtml("<p>火</p>", KsConst::WebPageUrl("helps/index"));
  player.Wait(2).DoesNotSee("火");
  EXPECT_EQ(WebView::PagesLayingOut(), static_cast<int>(LayoutThread::MOST_LET_GO));
  *holds.front() = true;
  player.Sees("火");

  for (const auto& freed : holds) *freed = true;
  player.WaitFor([] { return WebView::PagesLayingOut() == 0; });
}

std::size_t ObjectsInScene() {
  std::size_t count = 0;
  const std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
    ++count;
    for (int child = 0; child < object.ChildCount(); ++child) visit(*object.Child(child));
  };
  for (const auto& root : World::Roots()) visit(*root);
  return count;
}

// A page may name any number of links and fields, each a widget: a bounded number is made, a little in each frame.
TEST_F(WebJourney, APageOfThousandsOfLinksAndFieldsIsMadeOverFramesAndCutShort) {
  // What is counted here is widgets, not time: a busy machine may take longer than a page's usual budget to lay it out.
  settings = "PageLayoutSeconds,600";
  std::string page = "<form action='news/index'>";
  for (int i = 0; i < 3000; ++i) page += fmt::format("<a href='news/index?i={0}'>リンク{0}</a> ", i);
  for (int i = 0; i < 1000; ++i) page += fmt::format("<input name='f{}'>", i);
  server.Next("web/news/index").Body(page + "</form>");
  OpenWeb("helps/index").Sees("もくじ");
  std::size_t before = ObjectsInScene(), mostInAFrame = 0;
  OpenLink("web_news").WaitFor([&] {
    const std::size_t now = ObjectsInScene();
    mostInAFrame = std::max(mostInAFrame, now > before ? now - before : 0);
    before = now;
    return World::Find("f199") != nullptr;
  });
  player.Sees("リンク0");
  EXPECT_FALSE(World::Find("f200"));
  EXPECT_LT(mostInAFrame, 1000u);
  EXPECT_THAT(LoggedLines(), testing::Contains(testing::HasSubstr("holds more than a page shows")));
  // The line names the page, but not the player whom the game's own page addresses carry.
  const std::string key = server.Last("web/news/index").Field("@");
  ASSERT_FALSE(key.empty());
  EXPECT_THAT(LoggedLines(), testing::Not(testing::Contains(testing::HasSubstr(key))));
}

// Sixteen pictures that hold the page's bound between them all show; a byte more, and the last that comes is left out.
TEST_F(WebJourney, APagesPicturesHoldUpToTheirBoundAndNoMore) {
  constexpr int PICTURES = 16;
  const std::string png = Bitmap(16, 16, {40, 200, 40, 255}).EncodePng();
  const std::string padded = png + std::string(PictureBudget::MAX_BYTES / PICTURES - png.size(), '\0');
  for (const std::size_t extra : {0, 1}) {
    SCOPED_TRACE(extra);
    std::string page = "<p>絵</p>";
    for (int i = 0; i < PICTURES; ++i) {
      const std::string name = fmt::format("b{}_{}.png", extra, i);
      page += fmt::format("<img src='{}'>", name);
      server.Always("web/news/" + name).Body(i == 0 ? padded + std::string(extra, '\0') : padded);
    }
    server.Next("web/news/index").Body(page);
    const std::size_t linesBefore = LoggedLines().size();
    OpenWeb("news/index").Sees("絵");
    const bool isOver = std::any_of(
        LoggedLines().begin() + static_cast<std::ptrdiff_t>(linesBefore), LoggedLines().end(),
        [](const std::string& line) { return line.find("holds more in pictures than a page may") != line.npos; });
    EXPECT_EQ(isOver, extra > 0);
  }
}

// Eight pictures of 1920 × 1920 hold the page's bound of pixels between them, that of eight screens of four bytes a
// pixel, and all show; a row more in one, and the last that comes is left out.
TEST_F(WebJourney, APagesPicturesHoldUpToTheirBoundOfPixelsAndNoMore) {
  constexpr int PICTURES = 8, SIDE = 1920;
  const std::string png = Bitmap(SIDE, SIDE, {40, 40, 200, 255}).EncodePng();
  const std::string taller = Bitmap(SIDE, SIDE + 1, {40, 40, 200, 255}).EncodePng();
  for (const bool isOverBound : {false, true}) {
    SCOPED_TRACE(isOverBound);
    std::string page = "<p>大きな絵</p>";
    for (int i = 0; i < PICTURES; ++i) {
      const std::string name = fmt::format("x{}_{}.png", isOverBound, i);
      page += fmt::format("<img src='{}' width='8' height='8'>", name);
      server.Always("web/news/" + name).Body(isOverBound && i == 0 ? taller : png);
    }
    server.Next("web/news/index").Body(page);
    const std::size_t linesBefore = LoggedLines().size();
    OpenWeb("news/index").Sees("大きな絵");
    const bool isOver = std::any_of(
        LoggedLines().begin() + static_cast<std::ptrdiff_t>(linesBefore), LoggedLines().end(),
        [](const std::string& line) { return line.find("holds more in pictures than a page may") != line.npos; });
    EXPECT_EQ(isOver, isOverBound);
  }
}

// Pictures whose data does not hold what their headers name (by a row, or claiming the most a picture may over a few
// bytes) and one cut short are left out and take nothing of the page's bound: the eight that
// hold it between them all show beside them, as they would alone.
TEST_F(WebJourney, APictureThatDoesNotHoldItsHeadersSizeIsLeftOutAndTakesNothingOfTheBound) {
  constexpr int PICTURES = 8, SIDE = 1920;
  const Bitmap blue(SIDE, SIDE, {40, 40, 200, 255});
  const std::string png = blue.EncodePng();
  const std::string lies[] = {PngClaiming(SIDE, SIDE + 1, blue), PngClaiming(4096, 4096), PngClaiming(8192, 2048),
                              png.substr(0, png.size() / 2)};
  std::string page = "<p>絵の嘘</p>";
  for (std::size_t i = 0; i < std::size(lies); ++i) {
    page += fmt::format("<img src='a_lie{}.png'>", i);
    server.Always(fmt::format("web/news/a_lie{}.png", i)).Body(lies[i]);
  }
  for (int i = 0; i < PICTURES; ++i) {
    page += fmt::format("<img src='x_{}.png' width='8' height='8'>", i);
    server.Always(fmt::format("web/news/x_{}.png", i)).Body(png);
  }
  server.Next("web/news/index").Body(page);
  OpenWeb("news/index").Sees("絵の嘘");
  Texture::AwaitPictures();
  EXPECT_THAT(LoggedLines(), testing::Not(testing::Contains(testing::HasSubstr("holds more in pictures"))));
  for (std::size_t i = 0; i < std::size(lies); ++i) EXPECT_EQ(server.Count(fmt::format("web/news/a_lie{}.png", i)), 1);
}

// Each sheet that a sheet imports takes a round of fetching, and a page has four: a chain of four sheets is read
// whole, and a fifth is left out with a warning.
TEST_F(WebJourney, APageFetchesSheetsThatSheetsImportForFourRoundsAndNoMore) {
  constexpr int ROUNDS = 4;
  for (const int sheets : {ROUNDS, ROUNDS + 1}) {
    SCOPED_TRACE(sheets);
    for (int i = 1; i <= sheets; ++i) {
      server.Always(fmt::format("web/news/c{}_{}.css", sheets, i))
          .Body(i < sheets ? fmt::format("@import url('c{}_{}.css');", sheets, i + 1) : "p{color:#ff0000}");
    }
    server.Next("web/news/index").Body(fmt::format("<link rel='stylesheet' href='c{}_1.css'><p>章</p>", sheets));
    const std::size_t linesBefore = LoggedLines().size();
    OpenWeb("news/index").Sees("章");
    const bool isLeftOut =
        std::any_of(LoggedLines().begin() + static_cast<std::ptrdiff_t>(linesBefore), LoggedLines().end(),
                    [](const std::string& line) { return line.find("than a page fetches") != line.npos; });
    EXPECT_EQ(isLeftOut, sheets > ROUNDS);
    for (int i = 1; i <= ROUNDS; ++i) EXPECT_EQ(server.Count(fmt::format("web/news/c{}_{}.css", sheets, i)), 1) << i;
    EXPECT_EQ(server.Count(fmt::format("web/news/c{}_{}.css", sheets, ROUNDS + 1)), 0);
  }
}

// A page may name 256 pictures, each as large as a picture may be: what a page's pictures hold in all is bounded, and a
// small picture padded to a large file holds its pixels, not the file.
TEST_F(WebJourney, WhatAPagesPicturesHoldIsBounded) {
  const std::string padded = Bitmap(16, 16, {200, 40, 40, 255}).EncodePng() + std::string(3 << 20, '\0');
  std::string page = "<p>絵</p>";
  for (int i = 0; i < 16; ++i) {
    page += fmt::format("<img src='p{}.png'>", i);
    server.Always(fmt::format("web/news/p{}.png", i)).Body(padded);
  }
  server.Next("web/news/index").Body(page);
  const auto before = static_cast<std::int64_t>(Texture::PictureBytesHeld());
  OpenWeb("news/index").Sees("絵");
  EXPECT_THAT(LoggedLines(), testing::Contains(testing::HasSubstr("holds more in pictures than a page may")));
  Texture::AwaitPictures();
  EXPECT_LT(static_cast<std::int64_t>(Texture::PictureBytesHeld()) - before, 1 << 20);
}

TEST_F(WebJourney, OnlyTheGameServersPageMayTransfer) {
  OpenWeb("helps/index").Sees("もくじ");
  const std::string elsewhere = Replace(KsConst::WEB_PAGE_URL_TRANSFER(), "127.0.0.1", "localhost");
  const std::string name = server["users"].At(2)["label"].Text();
  OpenPage<WebViewPage>({.url = elsewhere}, ScreenOf<WebViewPage>::TRANSFER_SCENE);
  player.Type("code", "MINAMO22").Type("label", name).Shot("web/transfer").Tap("引き継ぐ").Wait(1);
  EXPECT_EQ(server.Count("init/transfer"), 0);
  EXPECT_THAT(LoggedLines(), testing::Contains(testing::HasSubstr("Dropped the message \"transfer\"")));
  EXPECT_THAT(LoggedLines(), testing::Not(testing::Contains(testing::HasSubstr("MINAMO22"))));

  OpenLink("transfer").Wait(1).Type("code", "MINAMO22").Type("label", name).Tap("引き継ぐ").Tap("閉じる");
  WaitForPage<TitlePage>();
  StartGame();
  EXPECT_EQ(User::Me()->Id, 2);
}

// Another site's page sends the game nothing, and a link out of the game opens only a web address.
TEST_F(WebJourney, MessagesOfOtherSitesAndLinksOutOfTheGame) {
  OpenWeb("helps/index").Sees("もくじ");
  TestDevice& device = TestDevice::Install();
  const std::string elsewhere = Replace(KsConst::WebPageUrl("news/index"), "127.0.0.1", "localhost");
  const std::string mailWithKey = "<a href='mailto:a@example.com?attach=/home/player/.ssh/id_rsa'>メール</a>";
  server.Always("web/news/index")
      .Body("<a href='olvane://profile?user_id=2'>ミナモ</a> <a href='olvane://external?https://example.com/'>外</a> " +
            mailWithKey);
  OpenPage<WebViewPage>({.url = elsewhere}).Sees("ミナモ").Tap("ミナモ").Tap("外").Tap("メール").Wait(1);
  EXPECT_EQ(server.Count("users/show"), 0);
  EXPECT_TRUE(device.opened.empty());
  EXPECT_THAT(LoggedLines(), testing::Contains(testing::HasSubstr("Dropped the message \"profile\"")));
  EXPECT_THAT(LoggedLines(), testing::Contains(testing::HasSubstr("Dropped a mail link of a page that is not")));

  // The game's own page may write a mail, but only its address, subject and text go to the mail program.
  server.Next("web/helps/index")
      .Body(
          "<a href='olvane://external?file:///etc/passwd'>ファイル</a> "
          "<a href='olvane://external?https://example.com/'>外</a> " +
          mailWithKey +
          " <a href='mailto:help@example.com?Subject=%E5%95%8F&amp;CC=b@example.com&amp;body=a%26attach%3Dx'>問い合わせ</a>"
          " <a href='mailto:a@example.com%3Fattach=x'>宛先</a>");
  OpenWeb("helps/index").Tap("ファイル").Wait(1).Tap("外").Tap("メール").Tap("問い合わせ").Tap("宛先").Wait(1);
  EXPECT_THAT(device.opened, testing::ElementsAre("https://example.com/", "mailto:a@example.com?subject=&body=",
                                                  "mailto:help@example.com?subject=%E5%95%8F&body=a%26attach%3Dx"));
  EXPECT_THAT(LoggedLines(), testing::Contains(testing::HasSubstr("Refused to open an address of scheme \"file\"")));
  EXPECT_THAT(LoggedLines(), testing::Contains(testing::HasSubstr("Refused to write a mail to an address")));
}

TEST_F(WebJourney, ThePopupsViewGoesWithThePopup) {
  OpenWeb("news/index").Sees("ハッピーパック販売中").Shot("web/news");
  OpenPopup<WebViewPopup>({.urlString = KsConst::WEB_PAGE_URL_LIMITBREAK()});
  player.Sees("限界をこえて").DoesNotSee("ハッピーパック販売中").Shot("web/popup");
  player.Back().DoesNotSee("限界をこえて").Sees("ハッピーパック販売中");

  OpenPopup<WebViewPopup>({.htmlString = "<p>説明<a href='olvane://close'>おわり</a>"});
  player.Tap("おわり").DoesNotSee("説明").WaitFor([] { return !PopupManager::IsPopupShowing(); });

  // A page change takes every popup away, and the view that lies outside this one goes too.
  OpenPopup<WebViewPopup>({.urlString = KsConst::WEB_PAGE_URL_LIMITBREAK()}).Sees("限界をこえて");
  OpenPage<SettingsPage>().DoesNotSee("限界をこえて").Wait(0.1f);
  EXPECT_FALSE(World::FindComponent<WebViewPopupCtrl>());
}

TEST_F(WebJourney, MaintenanceLeadsBackToTheTitle) {
  server.Next("init/reload").Add({{"_maintenance", server::Row{{"url", server.Url() + "web/maintenance/index"}}}});
  player.Tap("startButton").Sees("ただいまメンテナンス中です").Shot("web/maintenance").Tap("タイトルへ");
  WaitForPage<TitlePage>();
  EXPECT_TRUE(server.Last("web/maintenance/index").Has("@")) << "the game's own page knows the player";
}

// A maintenance that begins while the start opens its session ends the start there: the player stays on its page.
TEST_F(WebJourney, MaintenanceBegunAsTheSessionOpensEndsTheStart) {
  server.Next("init/session_reissue")
      .Add({{"_maintenance", server::Row{{"url", server.Url() + "web/maintenance/index"}}}});
  player.Tap("startButton").Sees("ただいまメンテナンス中です").Wait(3);
  EXPECT_FALSE(PageManager::IsCurrentPage<HomeQuestPage>());
  player.Sees("ただいまメンテナンス中です").Tap("タイトルへ");
  WaitForPage<TitlePage>();
}

// The same server under another name is another site, as far as the game can tell.
TEST_F(WebJourney, APageOfAnotherSiteThatAnAnswerNamesNeverLearnsThePlayersKey) {
  const std::string otherSite = Replace(server.Url(), "127.0.0.1", "localhost");
  ASSERT_NE(otherSite, server.Url());
  server.Next("init/reload").Add({{"_maintenance", server::Row{{"url", otherSite + "web/maintenance/index"}}}});
  player.Tap("startButton").Sees("ただいまメンテナンス中です");
  const auto& asked = server.Last("web/maintenance/index");
  EXPECT_FALSE(asked.Has("@"));
  EXPECT_FALSE(asked.Has("_v"));
  EXPECT_TRUE(asked.Has("__wb_w"));
}

TEST_F(WebJourney, AMaintenancePageThatCannotBeHadStillLeadsToTheTitle) {
  const server::Row maintenance{{"_maintenance", server::Row{{"url", server.Url() + "web/maintenance/index"}}}};
  server.Next("init/reload").Add(maintenance);
  server.Next("web/maintenance/index").Drop();
  player.Tap("startButton").Sees("通信エラーが発生しました。").Tap("閉じる");
  WaitForPage<TitlePage>();

  // A page that comes without its button: the back key leads the same way.
  server.Next("init/reload").Add(maintenance);
  server.Next("web/maintenance/index").Body("");
  player.Tap("startButton").WaitFor([&] { return server.Count("web/maintenance/index") == 2; });
  player.WaitFor([] { return !KsLoadingManager::IsShowing() && !PageManager::IsLoading(); }).Back();
  WaitForPage<TitlePage>();
  // The maintenance page's change ended while the title's was bringing the title in: the title's controls stood in
  // front under the maintenance page's name, and are noted as the title's alone.
  EXPECT_FALSE(buttonsShown.contains("WebViewPage startButton"));
}

}  // namespace
}  // namespace olvane
