// What a visit to each screen that a link opens keeps of the heap, by the allocator's own count of the bytes in use
// rather than by the pages the system lends, which hide a few kilobytes in their noise.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "base/text.h"
#include "bench/allocations.h"
#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "engine/animation/clip.h"
#include "home/screens.h"
#include "model/home/home_setting.h"
#include "model/home/slime.h"
#include "model/home/slime_prefs.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/links/link_table.h"
#include "shell/links/page_link_util.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "tests/support/logged_errors.h"
#include "tests/support/popup_visits.h"
#include "tests/support/story_steps.h"

namespace olvane {
namespace {

// Visits before counting, so that what the first ones fill for good (pictures, glyphs, tables, clips) is not counted,
// and visits counted.
constexpr int WARM_VISITS = 4, VISITS_A_HALF = 16, SHORT_VISITS_A_HALF = 8;
// A leak of a few kilobytes a visit is over it; what the caches settle at is well under.
constexpr double LIMIT_BYTES_PER_VISIT = 2048;
constexpr float SETTLE_SECONDS = 2.5f;

// The bytes that the process's allocations hold now: the client's alone, its server apart. `byNew` counts what the
// game's code and the libraries written in C++ hold; `all` is the allocator's own count, which adds what the C
// libraries hold, but also what the allocator keeps aside for each thread's next allocations, a few kilobytes that
// come and go with the pattern of the last frees. The lines that the harness keeps of the game's log are let go of
// first, and the clip cache's sweep, which comes every few pages' worth of reads, is made now.
struct Held {
  double byNew = 0, all = 0;
};

Held HeapBytesInUse() {
  ForgetLoggedLines();
  Clips::LetGoOfGone();
  const struct mallinfo2 heap = mallinfo2();
  return {static_cast<double>(BytesHeldByNew()), static_cast<double>(heap.uordblks + heap.hblkhd)};
}

// The world in which a link's screen has something to show, and the text that a banner or a letter gives it. A
// visit by taps instead gives the buttons that it taps from the home page, in turn, with a "/" between them.
struct Link {
  std::string key;
  std::string text;
  std::string scenario = "default";
  std::string taps;
};

// Each popup's visit, by the taps that open it and those inside it.
std::vector<Link> PopupVisits() {
  std::vector<Link> visits;
  for (const PopupVisit& visit : POPUP_VISITS) visits.push_back({.key = visit.popup, .taps = visit.taps});
  return visits;
}

const std::map<std::string, Link> WORLDS_AND_TEXTS{
    {"banner_tracker", {"banner_tracker", "id=7&url=/web/news/index"}},
    {"popup_unit_detail", {"popup_unit_detail", "card_id=1"}},
    {"profile", {"profile", "user_id=2"}},
    {"event_region_top", {"event_region_top", "", "region_battle"}},
    {"dragon_battle_map", {"dragon_battle_map", "", "dragon_battle"}},
    {"home_boss_select", {"home_boss_select", "", "dragon_battle"}},
    {"popup_home_devil_boss", {"popup_home_devil_boss", "", "dragon_battle"}},
};

// OLVANE_LINKS, a list of keys with commas, visits those alone.
std::map<std::string, std::vector<Link>> LinksByWorld() {
  const char* only = std::getenv("OLVANE_LINKS");
  const std::vector<std::string> chosen = only ? Split(only, ',') : std::vector<std::string>{};
  std::map<std::string, std::vector<Link>> links;
  for (const auto& [key, target] : LinkTable()) {
    if (!target || (only && std::ranges::find(chosen, key) == chosen.end())) continue;
    const auto special = WORLDS_AND_TEXTS.find(std::string(key));
    const Link link = special != WORLDS_AND_TEXTS.end() ? special->second : Link{std::string(key), ""};
    links[link.scenario].push_back(link);
  }
  return links;
}

class Visitor : public BenchJourney {
 public:
  // The home field holds all the slimes it takes from the start: one that comes while a link is counted stays, and
  // a world whose field is not full (the region battle's came up to its cap in the first counted visits) would count
  // it as that link's. Then each of the world's links is visited once: what the first visits anywhere fill for good
  // (the fonts' pages, the tables the home page asks for) is then no one link's.
  Visitor(const std::string& scenario, const std::vector<Link>& links)
      : BenchJourney(TestServer::Options{.scenario = scenario, .isApart = true}) {
    SignIn();
    FillTheField();
    StartGame();
    SkipMiniTutorials();
    ComeHome();
    for (const Link& link : links) Visit(link);
  }

  // Opens the link from the home page, or taps the visit's buttons, lets its screen settle and comes home again.
  void Visit(const Link& link) {
    if (link.taps.empty()) {
      PageLinkUtil::Open(IPageLink{link.key, link.text});
    } else {
      for (const std::string& button : Split(link.taps, '/')) player.Tap(button);
    }
    player.Wait(SETTLE_SECONDS);
    ComeHome();
  }

  // The bytes that each visit keeps. Caches fill and let go in turns of a few visits (the hidden pages go with every
  // fifth of the history), so the count is taken at the lowest that each half of the visits comes down to: what is
  // still held there, a visit after another, is kept.
  Held KeptPerVisit(const Link& link) {
    for (int visit = 0; visit < WARM_VISITS; ++visit) Visit(link);
    Held lowest[2] = {{HUGE_VAL, HUGE_VAL}, {HUGE_VAL, HUGE_VAL}};
    const int half = InShortForm() ? SHORT_VISITS_A_HALF : VISITS_A_HALF;
    for (int visit = 0; visit < 2 * half; ++visit) {
      Visit(link);
      Held& low = lowest[visit / half];
      const Held now = HeapBytesInUse();
      low = {std::min(low.byNew, now.byNew), std::min(low.all, now.all)};
    }
    return {(lowest[1].byNew - lowest[0].byNew) / half, (lowest[1].all - lowest[0].all) / half};
  }

 private:
  static void FillTheField() {
    const Rec<HomeSetting> caps = HomeSetting::instance();
    for (int slime = SlimePrefs::AllCount(); slime < caps->MaxSlimeCount; ++slime) {
      SlimePrefs::AddSlime(Slime::Find(slime % 3 + 1), slime / caps->MaxSlimeCountArea);
    }
  }

  // As the back key and the home button would: what asks is answered no, what covers the page goes, and the home page
  // comes back, where the visit ends once it holds still.
  void ComeHome() {
    for (int tries = 0; tries < 10 && (KsDialogManager::IsDialogShowing() || KsDialogManager::IsAlertShowing());
         ++tries) {
      KsDialogManager::CancelDialog();
      KsDialogManager::CancelAlert();
      player.Wait(0.3f);
    }
    PopupManager::DestroyAllPopup();
    if (!PageManager::IsCurrentPage<HomeQuestPage>()) PageManager::GoHome();
    player.WaitFor([] { return PageManager::IsCurrentPage<HomeQuestPage>() && !PageManager::IsLoading(); }, 30);
    player.Wait(1);
  }
};

void KeptByVisits(benchmark::State& state, const std::map<std::string, std::vector<Link>>& visits) {
  for (auto _ : state) {
    double worst = 0, worstOfAll = 0;
    std::string worstKey;
    int links = 0;
    for (const auto& [scenario, worldLinks] : visits) {
      Visitor visitor(scenario, worldLinks);
      for (const Link& link : worldLinks) {
        const Held kept = visitor.KeptPerVisit(link);
        ++links;
        std::cout << link.key << " in " << scenario << ": " << kept.byNew << " B a visit (" << kept.all
                  << " by the allocator's count)" << std::endl;
        if (kept.byNew > worst || worstKey.empty()) worst = kept.byNew, worstKey = link.key;
        worstOfAll = std::max(worstOfAll, kept.all);
      }
    }
    state.counters["links"] = links;
    state.counters["worst_bytes_per_visit"] = worst;
    // Beside it, with no limit: what the allocator's count read, caches of the threads included.
    state.counters["worst_heap_bytes_per_visit"] = worstOfAll;
    state.SetLabel("worst: " + worstKey);
  }
}

void KeptByLinkVisits(benchmark::State& state) { KeptByVisits(state, LinksByWorld()); }

void KeptByPopupVisits(benchmark::State& state) { KeptByVisits(state, {{"default", PopupVisits()}}); }

// Limit: 2 KB kept a visit, for each link.
LIMITED_BENCHMARK("Links/kept_per_visit", KeptByLinkVisits,
                  {CountLimit("worst_bytes_per_visit", LIMIT_BYTES_PER_VISIT)})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
// Limit: as a link's, for each popup.
LIMITED_BENCHMARK("Popups/kept_per_visit", KeptByPopupVisits,
                  {CountLimit("worst_bytes_per_visit", LIMIT_BYTES_PER_VISIT)})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace olvane
