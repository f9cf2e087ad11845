#include "tests/resilience/resilience_test.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "base/text.h"
#include "engine/input/app_events.h"
#include "engine/input/touch_area.h"
#include "engine/render/placement.h"
#include "home/screens.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/base_page.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "startup/tutorial/screens.h"
#include "tests/support/shots.h"
#include "tests/support/test_device.h"

namespace olvane {
namespace {

// Enough for the longest that a screen makes a player wait before it lets them on, with each control tried a few
// times after it: in a raid battle whose RP has run out, the three minutes until the next attack.
constexpr int ATTEMPTS = 400;
constexpr float SECONDS_PER_ATTEMPT = 0.7f;
// How long the way home stays on one page by its other ways before it takes the controls of a window that it opens
// again there, closing which led nowhere.
constexpr int STUCK_ATTEMPTS = 150;

// What leads home, or closes what covers the page: a button that leads home comes before one that only closes, as on
// the scout's leave popup.
constexpr const char* WAYS_OUT[] = {"キャンセル", "ホーム", "閉じる", "startButton"};

bool IsAsking() { return KsDialogManager::IsAlertShowing() || KsDialogManager::IsDialogShowing(); }
bool IsBusy() { return BlockManager::IsBlock() || KsLoadingManager::IsShowing() || PageManager::IsLoading(); }

}  // namespace

bool IsFullRun() { return std::getenv("OLVANE_FULL") != nullptr; }

void ResilienceTest::OnLaunched() { TestDevice::Install(); }

void ResilienceTest::RestartIfQuit() {
  if (AppEvents::IsQuitRequested()) Restart();
}

void ResilienceTest::TapOnThePage(std::mt19937& random) {
  static constexpr float FOOTER_TOP = 130;
  static constexpr float HEADER_BOTTOM = 1160;
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  std::vector<Vec2> controls = TappablePoints();
  std::erase_if(controls, [](Vec2 at) { return at.y < FOOTER_TOP || at.y > HEADER_BOTTOM; });
  if (below(10) < 9 && !controls.empty()) {
    player.TapAt(controls[below(static_cast<int>(controls.size()))]);
  } else {
    player.Back();
  }
  player.Wait(0.3f);
  RestartIfQuit();
}

std::vector<Vec2> ResilienceTest::TappablePoints() {
  std::vector<Vec2> points;
  for (const Ref<TouchArea>& area : World::FindComponents<TouchArea>()) {
    const Rect bounds = Placement(*area->Object()).VisibleBounds();
    if (!bounds.Empty() && TouchArea::At(bounds.Center()) == area) points.push_back(bounds.Center());
  }
  return points;
}

testing::AssertionResult ResilienceTest::FindsTheWayHome() {
  own = {};
  for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
    player.Wait(SECONDS_PER_ATTEMPT);
    RestartIfQuit();
    const bool isIdle = !IsBusy() && !IsAsking() && !PopupManager::IsPopupShowing();
    // Until the home page has ended its start, its menu takes no tap.
    if (isIdle && PageManager::IsCurrentPage<HomeQuestPage>() && PageManager::GetCurrentPage()->FinishedAfterInit() &&
        player.CanTap("ユニット")) {
      return testing::AssertionSuccess();
    }
    // A new player's way home is the tutorial, which goes on once its opening or its field plays.
    const bool isTutorialGoingOn =
        PageManager::IsCurrentPage<TutorialPage>() || PageManager::IsCurrentPage<HomeQuestPage>();
    if (isIdle && TutorialManager::NowTutorial() && isTutorialGoingOn) {
      return testing::AssertionSuccess();
    }
    TryToGetOn(attempt);
  }
  Draw();
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  return testing::AssertionFailure() << "A dead end on " << PageManager::CurrentPageName() << (IsBusy() ? ", busy" : "")
                                     << "\nOn the screen: " << Join(" | ", player.VisibleTexts()) << "\nShot: "
                                     << SaveShot(window, "failed/" + Replace(test.name(), "/", "_")).string();
}

void ResilienceTest::TryToGetOn(int attempt) {
  if (TakesAWindowThatClosingLedNowhere(attempt)) return;
  own.frontAtTap.reset();
  if (IsAsking()) {
    player.Back();
    if (!IsAsking()) return;
  }
  for (const char* wayOut : WAYS_OUT) {
    if (attempt % 3 != 2 && player.CanTap(wayOut))
      return TapOnTheWay(Placement(*player.Find(wayOut)).Bounds().Center());
  }
  // Some screens go on only when swiped, as a presentation that asks the player to draw a sword.
  if (attempt % 4 == 3) return void(player.Swipe(Toward::Up));
  // Others take a touch on their stage where no control lies, as a card that is scratched: try the screen in turn,
  // in rows close enough to meet the scratch sheet's balls about the middle.
  if (attempt % 8 == 5) {
    const int cell = attempt / 8;
    return TapOnTheWay(
        {120.f + 240.f * static_cast<float>(cell % 3), 160.f + 240.f * static_cast<float>(cell / 3 % 5)});
  }
  const std::vector<Vec2> points = TappablePoints();
  if (attempt % 2 == 0 || points.empty()) return void(player.Back());
  // Only one attempt in eight comes here (the others go back, swipe or touch the stage), so count those: stepping by
  // any more than one would skip controls, and on a page of an even number of them never reach the odd ones.
  TapOnTheWay(points[attempt / 8 % points.size()]);
}

void ResilienceTest::TapOnTheWay(Vec2 at) {
  const Ref<SceneObject> front = PopupManager::FindFrontShownPopup();
  own.frontAtTap = front ? front->Name() : "";
  player.TapAt(at);
}

bool ResilienceTest::TakesAWindowThatClosingLedNowhere(int attempt) {
  const std::string page = PageManager::CurrentPageName();
  if (page != own.page) own = {.page = page, .since = attempt};
  const Ref<SceneObject> front = PopupManager::FindFrontShownPopup();
  const std::string window = front ? front->Name() : "";
  // A window that the last tap opened: counted once, as it opens.
  if (own.frontAtTap && !window.empty() && window != *own.frontAtTap) {
    own.opened = window;
    ++own.times[window];
  } else if (window != own.opened) {
    own.opened.clear();
  }
  // Only on a page that the other ways have not left for a long while, as a battle that waits for RP that comes back
  // too slowly: on one where they get on, as by the attacks that fell a boss, the window is closed as any is.
  if (attempt - own.since < STUCK_ATTEMPTS || own.opened.empty() || own.times[own.opened] < 2 || IsAsking() ||
      IsBusy()) {
    return false;
  }
  // Its controls but those that close it, each in turn: the ways out, and the frame's own close button.
  std::vector<Vec2> points = TappablePoints();
  std::erase_if(points, [&](Vec2 at) {
    const Ref<TouchArea> area = TouchArea::At(at);
    if (!area || !area->Object()->IsWithin(*front)) return true;
    if (area->Object()->Id() == "closeButton") return true;
    return std::ranges::any_of(WAYS_OUT, [&](const char* wayOut) {
      return std::ranges::any_of(Target(wayOut).Matches(false), [&](const Ref<SceneObject>& closer) {
        const SceneObject& touched = *area->Object();
        return &touched == closer.Get() || touched.IsWithin(*closer) || closer->IsWithin(touched);
      });
    });
  });
  if (points.empty()) return false;
  if (own.taken == 0) {
    std::cout << "the way home takes the controls of " << window << " on " << page
              << ", which it opened again after closing it led nowhere\n";
  }
  TapOnTheWay(points[own.taken++ % points.size()]);
  return true;
}

}  // namespace olvane
