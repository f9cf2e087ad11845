#include "tests/support/journey_test.h"

#include <algorithm>
#include <fstream>

#include "app/app.h"
#include "base/random.h"
#include "base/text.h"
#include "common/story/story_manager.h"
#include "engine/content/asset_bundle.h"
#include "engine/content/scenes.h"
#include "engine/controls/button.h"
#include "engine/input/touch_area.h"
#include "engine/render/entry_pictures.h"
#include "engine/render/placement.h"
#include "engine/render/texture.h"
#include "engine/scene/apart.h"
#include "engine/scene/world.h"
#include "engine/web/web_view.h"
#include "home/screens.h"
#include "model/account/init_api.h"
#include "model/core/data_manager.h"
#include "model/user/user.h"
#include "platform/http.h"
#include "platform/paths.h"
#include "shell/labels/sprite_label.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "tests/support/backdrops.h"
#include "tests/support/downloads.h"
#include "tests/support/logged_errors.h"
#include "tests/support/server_watch.h"
#include "tests/support/test_clock.h"

namespace olvane {

using namespace std::chrono_literals;

constexpr char BLANK_PAGE[] = "<Page component='BasePage'/>";

JourneyTest::JourneyTest(const std::string& scenario) : JourneyTest(TestServer::Options{.scenario = scenario}) {}

JourneyTest::JourneyTest(const TestServer::Options& options) : clock(TestClock::Start()), server(options) {}

JourneyTest::JourneyTest(const std::string& scenario, TimeSpan deviceUtcOffset)
    : clock(TestClock::Start() - ManualWallClock::JAPAN_OFFSET, deviceUtcOffset),
      server(TestServer::Options{.scenario = scenario}) {}

std::filesystem::path JourneysWays() { return Paths::Program() / "reach" / "journeys"; }

JourneyTest::~JourneyTest() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  // Written also when it took none, so that what an earlier run of the test took is not read as this run's.
  if (!test) return;
  std::filesystem::create_directories(JourneysWays());
  std::ofstream out(JourneysWays() /
                    (Replace(std::string(test->test_suite_name()) + "." + test->name(), "/", "_") + ".ways.txt"));
  for (const std::string& way : ways) out << way << "\n";
  const std::string name = Replace(std::string(test->test_suite_name()) + "." + test->name(), "/", "_");
  std::ofstream shown(JourneysWays() / (name + ".buttons.txt"));
  for (const std::string& button : buttonsShown) shown << button << "\n";
  std::ofstream tapped(JourneysWays() / (name + ".taps.txt"));
  for (const std::string& button : buttonsTapped) tapped << button << "\n";
}

void JourneyTest::TearDown() {
  // A figure cut short or drawn with a gap is misread (12,000 read as 12 00), whatever its answer said.
  if (checksDrawnFigures) {
    for (const std::string& line : LoggedLines()) {
      if (line.starts_with(SpriteLabel::UNDRAWABLE)) ADD_FAILURE() << line;
    }
  }
  if (app && !HasFailure() && !server.IsApart()) {
    // A last step that saw its text under a page still coming in ends before that page has settled: the game plays on
    // until the watch has compared the settled screen, as long as a step would wait for it, and then until each
    // disagreement that it saw there has waited out its lag.
    const double end = clock.Elapsed().TotalSeconds();
    const auto now = [&] { return clock.Elapsed().TotalSeconds(); };
    // A world changed behind the game's back holds no screen until the game is answered again, which a quiet game
    // may never be.
    const auto unseen = [&] {
      if (figures.IsPaused() || figures.LastSettledLook() >= end) return false;
      return !FigureWatch::IsQuiet(server) || !server.IsChangedBehindTheGame();
    };
    while ((unseen() || now() < end + 2 * FigureWatch::EVERY) && now() < end + Player::PATIENCE) {
      RunFrame();
    }
    const double longest = std::max(end, figures.LastSettledLook()) + FigureWatch::EVERY + FigureWatch::LongestLag();
    while (figures.IsWaiting() && !HasFailure() && now() < longest) RunFrame();
  }
  waits.EndStay();
}

void JourneyTest::Launch() {
  if (app) return;
  if (launches == 0 && startsDownloaded) InstallDownloads(server);
  Random::Seed(++launches);
  app = std::make_unique<App>(window, server.ClientSettings() + "\n" + settings);
  OnLaunched();
}

Player& JourneyTest::StartGame() {
  player.Tap("startButton");
  return WaitForPage<HomeQuestPage>().WaitFor([] {
    const bool greets = PopupManager::IsPopupShowing() || StoryManager::IsShowRoot() || PageManager::IsLoading();
    return greets || PageManager::GetCurrentPage()->FinishedAfterInit();
  });
}

void JourneyTest::SignIn() {
  Launch();
  if (User::Me()) return;
  const Request reload = DataManager::Instance()->RequestReloadData();
  player.WaitFor([&] { return !reload.IsRunning(); });
  const Request session = InitApi::SessionReissue();
  player.WaitFor([&] { return !session.IsRunning(); });
}

Player& JourneyTest::OpenPage(const std::string& path, Params param, const std::string& scene) {
  SignIn();
  records.TestMoves(server);
  const Routine change = PageManager::GoScene(scene, path, param, {.refreshType = REFRESH_TYPE::ForcePage});
  movedTo = path.substr(path.rfind('/') + 1);
  return player.WaitFor([&] { return !change.IsRunning(); });
}

Player& JourneyTest::OpenPopup(const std::string& path, Params param) {
  Launch();
  if (Scenes::ActiveName() == "Title") {
    Template::Provide(Template::FromText(BLANK_PAGE, "Page/Blank"));
    OpenPage("Page/Blank");
  }
  records.TestMoves(server);
  PopupManager::CreatePopup(path, param);
  return player;
}

Player& JourneyTest::WaitForPage(const std::string& path, Player::Where where) {
  constexpr float PATIENCE = 120;  // A first start downloads everything on the way.
  Launch();
  return player.WaitFor([&] { return PageManager::IsCurrentPage(path) && !PageManager::IsLoading(); }, PATIENCE, where);
}

void JourneyTest::Quit() {
  records.TestMoves(server);
  app.reset();
  shownPage.clear();
  changedBy.reset();
}

void JourneyTest::Restart() {
  Quit();
  Launch();
}

void JourneyTest::SkipTime(TimeSpan span) {
  clock.Advance(span);
  server.SetNow(TestServer::START + clock.Elapsed().TotalSeconds());
}

void JourneyTest::RunFrame() {
  AdvanceClocks();
  // A touch chooses a row or a priced control once it comes up on the one it went down on, before the frame that
  // takes it in: a drag that leaves it, or a finger still down, chooses nothing, so that a request that an earlier tap
  // sends meanwhile is still that tap's (an attack that waits for the battle to rest, a button pressed and dragged
  // off). A key touches no row: the finger's last point may lie on another row by now, as on a strip that moves.
  if (const int releases = player.Releases(); std::exchange(releasesSeen, releases) != releases) {
    if (player.Pressed() && TouchArea::At(player.Finger()) == player.Pressed()) {
      records.Touched(player.Finger(), server);
      prices.Touched(player.Finger());
    }
  }
  // The page that the tap came on, before the frame that takes it changes it.
  if (std::exchange(tapsSeen, player.Taps()) != player.Taps() && !isMoving && !shownPage.empty()) {
    buttonsTapped.insert(shownPage + " " + player.Tapped());
  }
  // And what it showed as the touch went down or the key was pressed, before the frame that takes it in.
  if (std::exchange(pressesSeen, player.Presses()) != player.Presses()) {
    if (player.Touched() == "the back key") records.BackKey(server);
    NoteTheButtons();
  }
  const bool wasChanging = PageManager::InstanceOrNull() && PageManager::IsLoading();
  StepClient();
  // A change is the doing of the touch that began it, however long it takes: a key pressed or a touch made while it
  // is on its way does nothing, though it is the last by the time the page is shown.
  if (!wasChanging && PageManager::InstanceOrNull() && PageManager::IsLoading()) changedBy = player.Touched();
  LookAtTheBackdrops();
  figures.Look(server, clock.Elapsed().TotalSeconds());
  records.Look(server);
  prices.Look();
  NoteTheWay();
}

// While a page comes in, the page that it replaces and its own never show through each other: a player would see two
// backgrounds at once, each at its own place. A popup that opens meanwhile fades in over the page as any does. Told
// once a test.
void JourneyTest::LookAtTheBackdrops() {
  if (backdropsDoubled || !PageManager::InstanceOrNull() || !testing::UnitTest::GetInstance()->current_test_info())
    return;
  if (!PageManager::IsLoading() && !EntryPictures::IsEntering()) return;
  if (const std::string both = TwoBackdropsSeen("UIMain2DCamera"); !both.empty()) {
    backdropsDoubled = true;
    ADD_FAILURE() << "two backgrounds at once as " << ScreenInFront() << " comes in: " << both;
  }
}

void JourneyTest::NoteTheWay() {
  const Ref<PageManager> pages = PageManager::InstanceOrNull();
  if (!pages || PageManager::IsLoading()) return;
  const std::optional<std::string> by = std::exchange(changedBy, std::nullopt);
  std::string now = pages->CurrentPageName();
  now = now.substr(now.rfind('/') + 1);
  if (now.empty() || now == shownPage) return;
  // A benchmark, which plays outside any test, keeps none.
  const bool isTest = testing::UnitTest::GetInstance()->current_test_info() != nullptr;
  if (isTest && !isMoving && now != movedTo && !shownPage.empty()) {
    const std::string way = shownPage + " " + by.value_or(player.Touched()) + " -> " + now;
    ways.insert(way);
    OnWay(way);
  }
  shownPage = now;
  movedTo.clear();
  player.TouchLedOn();
  NoteTheButtons();
}

// The controls of the page in front that a tap would reach, when no popup is over it: as its change ends, and as the
// player touches or presses a key there. What is noted hangs on the player's steps alone, not on how many frames a page
// stood, so that a page that the game leaves by itself a moment after it came is noted the same way on every machine.
void JourneyTest::NoteTheButtons() {
  // A benchmark, which plays outside any test, notes none.
  if (!testing::UnitTest::GetInstance()->current_test_info() || shownPage.empty() || isMoving ||
      PageManager::IsLoading() || PopupManager::IsPopupShowing()) {
    return;
  }
  const Ref<SceneObject> page = PageManager::GetCurrentPageObject();
  if (!page) return;
  // Changes can overlap: an older one that ends while a newer one brings in its page says that no page is loading, and
  // names its own while the newer page stands in front. Its controls are not that page's, and are noted once the
  // newer change has named it.
  const std::string& pageName = page->Name();
  if (pageName.substr(pageName.rfind('/') + 1) != shownPage) return;
  for (const Ref<TouchArea>& area : World::FindComponents<TouchArea>()) {
    const SceneObject& object = *area->Object();
    if (!object.ActiveInHierarchy() || !object.IsWithin(*page)) continue;
    if ((!object.Get<Button>() && area->onClick.Empty()) || object.Name() == "touchBlocker") continue;
    const Rect bounds = Placement(object).VisibleBounds();
    if (bounds.Empty() || TouchArea::At(bounds.Center()) != area) continue;
    buttonsShown.insert(shownPage + " " + TakerOf(*area));
  }
}

void JourneyTest::AdvanceClocks() {
  Launch();
  SkipTime(frameSeconds == Engine::FRAME_SECONDS ? TestClock::FRAME : TimeSpan::FromSeconds(frameSeconds));
  AwaitServer();
}

void JourneyTest::StepClient() {
  // A benchmark times its frames itself, and counts what the watch on their waits tells it.
  waits.Frame(ScreenInFront(), [&] { app->GetEngine().Step(frameSeconds); });
  ++framesEnded;
}

// The page, and the popup over it; named again only when either changes, so that a frame that shows what the last one
// did allocates nothing for it.
const std::string& JourneyTest::ScreenInFront() {
  const Ref<PageManager> pages = PageManager::InstanceOrNull();
  const std::string& page = pages ? pages->CurrentPageName() : Scenes::ActiveName();
  const Ref<SceneObject> popup = pages ? PopupManager::FindFrontShownPopup() : nullptr;
  static const std::string none;
  const std::string& popupName = popup ? popup->Name() : none;
  if (page != frontPage || popupName != frontPopup || frontScreen.empty()) {
    frontPage = page;
    frontPopup = popupName;
    frontScreen = popup ? page + " under " + popupName : page;
  }
  return frontScreen;
}

// A shot shows what a player would see once the pictures on the screen have been decoded, which happens away from the
// frames, so it is drawn again until they all have.
void JourneyTest::Draw() {
  Launch();
  Texture::DrawWithEveryPicture([this] { app->GetEngine().Draw(); });
}

// An answer takes no game time, however busy the machine is, unless the server holds it on purpose. A busy machine
// makes the wait long, and only a server or a game that has stopped working fails it.
void JourneyTest::AwaitServer() {
  if (!watch) watch.emplace(WatchOf(server));
  WaitForServer(*watch, [this] {
    return HttpClient::Current().InFlight() > server.Holding() ||
           (awaitsPageLayouts && WebView::PagesLayingOut() > 0) || Apart::Running() > 0;
  });
}

}  // namespace olvane
