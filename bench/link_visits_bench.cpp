// What a visit to each screen that a link opens keeps of the heap, by the allocator's own count of the bytes in use
// rather than by the pages the system lends, which hide a few kilobytes in their noise.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/text.h"
#include "bench/allocations.h"
#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "engine/animation/clip.h"
#include "engine/render/renderer.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "framework/ks_hardware_manager.h"
#include "home/screens.h"
#include "model/home/home_setting.h"
#include "model/home/slime.h"
#include "model/home/slime_prefs.h"
#include "model/preferences/setting_scout.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/links/link_table.h"
#include "shell/links/page_link_util.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/base_popup.h"
#include "shell/popups/popup_manager.h"
#include "startup/title/screens.h"
#include "tests/support/logged_errors.h"
#include "tests/support/popup_visiting.h"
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
// A popup's visits: fewer to warm, as its page stays, and what it asked for settles sooner than a page; in eight parts
// (sixteen in the long form), so that what fills or lets go once between two of them is not counted, even at three
// moments. The page under a popup lives on while it is weighed: a dragon break that a mate set off before the others
// stood still goes off by the clock, and its cut-in, which waits for the windows to close, plays in whichever gap
// between two visits the answers' pace brings it to, loading the dragon's picture; the break's end changes the page
// again. Of four parts, those moments fell into two of the three growths on a loaded machine, and a popup read 5 to 11
// KB a visit that it never kept; of eight, a leak still grows in every growth. The parts stay short, of two visits, and
// the long form has more of them: a running battle adds a row to its log about once a minute by its own clock, with the
// others standing still too (the king's page, up to the fifty rows that it shows, some 100 KB a row), and of eight
// parts of four visits such rows fell into four of the seven growths, where of sixteen parts of two they fall into a
// few.
constexpr int POPUP_WARM_VISITS = 2, POPUP_VISITS_A_PART = 2, POPUP_PARTS = 16, SHORT_POPUP_PARTS = 8;
// The frames of a screen or a popup that are timed, at the player's pace: half a second; and the tries at opening a
// popup.
constexpr int SCREEN_FRAMES = 30, MOST_TRIES = 3;
// Longer than any moment of a world that holds a popup back, as a break of the player's side runs.
constexpr float HELD_BACK_WAIT_SECONDS = 120;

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

class Visitor : public PopupVisiting<BenchJourney> {
 public:
  // The home field holds all the slimes it takes from the start: one that comes while a link is counted stays, and
  // a world whose field is not full (the region battle's came up to its cap in the first counted visits) would count
  // it as that link's. Then each of the world's links is visited once: what the first visits anywhere fill for good
  // (the fonts' pages, the tables the home page asks for) is then no one link's. A world whose visits are all made on
  // the title, as its start asks what must be answered first, stays there.
  Visitor(const std::string& scenario, const std::vector<Link>& links, bool startsTheGame = true)
      : PopupVisiting(TestServer::Options{.scenario = scenario, .isApart = true}) {
    if (!startsTheGame) {
      player.WaitFor([this] { return player.CanTap("startButton"); }, 120);
      return;
    }
    SignIn();
    FillTheField();
    // On the scout's world the player has hunted the scout's slime as often as its gate asks, and the home page offers
    // the way there.
    if (scenario == "scout") {
      Setting::ScoutEvent::SetSavedDataEventId(1);
      Setting::ScoutEvent::SetIsEncouted(true);
    }
    StartGame();
    SkipMiniTutorials();
    ComeHome();
    for (const Link& link : links) Visit(link);
  }

  using PopupVisiting::Visit;

  // Opens the link from the home page, or taps the visit's buttons, lets its screen settle and comes home again.
  void Visit(const Link& link) {
    Open(link);
    ComeHome();
  }

  // While a screen's frames are weighed, each is drawn, as a window's; while they are timed, the client's step of each
  // and its drawing count, on a core of its own, and the in-process server's share is left out.
  void RunFrame() override {
    const auto draw = [] { benchmark::DoNotOptimize(Renderer::Get().Draw(TimedJourney::WINDOW).vertices.size()); };
    if (!timer.IsOn()) {
      BenchJourney::RunFrame();
      if (isDrawn) draw();
      return;
    }
    AdvanceClocks();
    timer.Frame([&] {
      StepClient();
      draw();
    });
    const Ref<KsHardwareManager> hardware = KsHardwareManager::InstanceOrNull();
    const std::int64_t every = hardware ? hardware->FramesBetweenTrims() : 0;
    collected.push_back(every > 0 && Clock::FrameCount() % every == 0);
  }

  // The link's screen once it has settled, as the player meets it a second time (the first fills what it shows for
  // good): its frames at the player's pace, each timed.
  std::vector<FrameClock> FramesOpen(const Link& link) {
    isDrawn = true;
    std::vector<FrameClock> frames;
    for (int opening = 0; opening < 2; ++opening) {
      Open(link);
      if (opening == 1) frames = TimedFrames();
      ComeHome();
    }
    isDrawn = false;
    return frames;
  }

  Held KeptPerVisit(const Link& link) {
    return Kept([&] { Visit(link); }, WARM_VISITS, InShortForm() ? SHORT_VISITS_A_HALF : VISITS_A_HALF);
  }

 protected:
  // A screen's frames at the player's pace: half a second of them.
  std::vector<FrameClock> TimedFrames() {
    timer.costs = {};
    collected.clear();
    timer.Start();
    timer.Pace();
    for (int frame = 0; frame < SCREEN_FRAMES; ++frame) RunFrame();
    timer.Stop();
    return timer.costs.paced;
  }

  FrameTimer timer;
  bool isDrawn = false;

 public:
  // Of the frames last timed, in turn, whether the game's full collection of its freed memory ran in it: every few
  // hundred frames the game hands what its heap has freed back to the system, at a cost that grows with the free pages
  // the heap holds, the frame's work otherwise.
  std::vector<bool> collected;

 protected:
  // The bytes that each visit keeps. Caches fill and let go in turns of a few visits (the hidden pages go with every
  // fifth of the history), so the count is taken at the lowest that each part of the visits comes down to: what is
  // still held there, a visit after another, is kept. Of more than two parts, the median growth from one to the next
  // counts: a leak grows between each, while what the game fills or lets go once, whenever it comes, falls between
  // two of them.
  template <typename Visit>
  static Held Kept(Visit&& visit, int warm, int each, int parts = 2) {
    for (int visits = 0; visits < warm; ++visits) visit();
    std::vector<Held> lowest(parts, {HUGE_VAL, HUGE_VAL});
    for (int visits = 0; visits < parts * each; ++visits) {
      visit();
      Held& low = lowest[visits / each];
      const Held now = HeapBytesInUse();
      low = {std::min(low.byNew, now.byNew), std::min(low.all, now.all)};
    }
    std::vector<double> byNew, all;
    for (int part = 1; part < parts; ++part) {
      byNew.push_back((lowest[part].byNew - lowest[part - 1].byNew) / each);
      all.push_back((lowest[part].all - lowest[part - 1].all) / each);
    }
    std::ranges::sort(byNew);
    std::ranges::sort(all);
    return {byNew[byNew.size() / 2], all[all.size() / 2]};
  }

 private:
  void Open(const Link& link) {
    if (link.taps.empty()) {
      PageLinkUtil::Open(IPageLink{link.key, link.text});
    } else {
      for (const std::string& button : Split(link.taps, '/')) player.Tap(button);
    }
    player.Wait(SETTLE_SECONDS);
  }

  static void FillTheField() {
    const Rec<HomeSetting> caps = HomeSetting::instance();
    for (int slime = SlimePrefs::AllCount(); slime < caps->MaxSlimeCount; ++slime) {
      SlimePrefs::AddSlime(Slime::Find(slime % 3 + 1), slime / caps->MaxSlimeCountArea);
    }
  }
};

// The popups of one world, each opened again and again on its page, which is reached once: a visit costs the taps in
// the popup and its closing, and no change of page. The steps of a way or a visit are written as the random taps'
// entries are.
class PopupVisitor : public Visitor {
 public:
  PopupVisitor(const std::string& scenario, const std::vector<PopupVisit>& visits)
      : Visitor(scenario, {}, std::ranges::any_of(visits, [](const PopupVisit& visit) { return visit.page != TITLE; })),
        holdsClearOfTheBattles(scenario == "default") {}

  // The popup standing open on its page, as the player meets it a second time (the first fills what it shows for
  // good): its frames at the player's pace, each timed, with the other players standing still.
  std::vector<FrameClock> FramesOpen(const PopupVisit& visit) {
    HoldClearOfTheBattles();
    GoTo(visit.page);
    server.PauseActors();
    isDrawn = true;
    player.Wait(1);
    std::vector<FrameClock> frames;
    // A presentation of the world (a mate's dragon break, the hero's call) may put the popup away for a moment while
    // its frames are timed: it is opened and timed again, a few times at most.
    for (int opening = 0, putAway = 0; opening < 2; ++opening) {
      for (int tries = 1; !OpenOnly(visit); ++tries) {
        if (tries == MOST_TRIES) throw std::runtime_error(fmt::format("{} never showed", visit.popup));
      }
      if (opening == 1) {
        frames = TimedFrames();
        if (!IsOpen(visit.popup)) {
          if (++putAway == MOST_TRIES) {
            throw std::runtime_error(fmt::format("{} closed by itself while its frames were timed", visit.popup));
          }
          std::cerr << visit.popup << " closed by itself while its frames were timed; it is opened again" << std::endl;
          CloseAndStay(visit);
          player.Wait(HELD_BACK_WAIT_SECONDS);
          --opening;
          continue;
        }
      }
      CloseAndStay(visit);
    }
    isDrawn = false;
    server.PauseActors(false);
    return frames;
  }

  // On a page where the other players act by themselves, as in a running battle, they stand still while the popup
  // is weighed: the battle's log and its members grow as they act, whatever the popup keeps.
  Held KeptPerVisit(const PopupVisit& visit) {
    HoldClearOfTheBattles();
    GoTo(visit.page);
    server.PauseActors();
    player.Wait(1);
    const Held kept = Kept([&] { VisitOnceShown(visit); }, std::max(POPUP_WARM_VISITS, visit.warmVisits),
                           POPUP_VISITS_A_PART, InShortForm() ? SHORT_POPUP_PARTS : POPUP_PARTS);
    server.PauseActors(false);
    return kept;
  }

 private:
  // The default world's visits, one popup's after another's in one run, take hours of its clock, which would carry it
  // into the day's first guild battle at noon, two hours after the journey's start at 10:00, where the main deck is
  // locked and the re-inheritance's window refuses its orbs. So a popup whose visits would begin later than an hour
  // before noon begins at 10:00 of the next day.
  void HoldClearOfTheBattles() {
    if (!holdsClearOfTheBattles) return;
    constexpr double DAY = 24 * 60 * 60, LATEST_BEGINNING = 60 * 60;
    const double ofTheDay = std::fmod(clock.Elapsed().TotalSeconds(), DAY);
    if (ofTheDay > LATEST_BEGINNING) LetTimePass(TimeSpan::FromSeconds(DAY - ofTheDay));
  }

  const bool holdsClearOfTheBattles;

  // A world may hold a popup back for a moment, as the player's dragon break stands only while no break of the side
  // runs and a mate's may begin just as the visit does: the visit is made again from its page, after a wait in the
  // game's time longer than such a moment, a few times at most; a popup that never shows then fails. What the visit
  // that did not show kept is still counted, at the lowest of its part, as every visit's is.
  void VisitOnceShown(const PopupVisit& visit) {
    for (int tries = 1;; ++tries) {
      try {
        return Visit(visit);
      } catch (const std::runtime_error& failed) {
        if (tries == MOST_TRIES) throw;
        std::cerr << failed.what() << "; the visit is made again" << std::endl;
        CloseAndStay(visit);
        player.Wait(HELD_BACK_WAIT_SECONDS);
      }
    }
  }
};

// Each visit's key and the world it is made in, for a link or a popup.
const std::string& KeyOf(const Link& link) { return link.key; }
std::string KeyOf(const PopupVisit& visit) { return visit.popup; }

template <typename Visiting, typename Visits>
void KeptByVisits(benchmark::State& state, const std::map<std::string, std::vector<Visits>>& visits) {
  for (auto _ : state) {
    double worst = 0, worstOfAll = 0;
    std::string worstKey;
    int visited = 0;
    for (const auto& [scenario, worldVisits] : visits) {
      Visiting visitor(scenario, worldVisits);
      for (const Visits& visit : worldVisits) {
        const Held kept = visitor.KeptPerVisit(visit);
        ++visited;
        std::cout << KeyOf(visit) << " in " << scenario << ": " << kept.byNew << " B a visit (" << kept.all
                  << " by the allocator's count)" << std::endl;
        if (kept.byNew > worst || worstKey.empty()) worst = kept.byNew, worstKey = KeyOf(visit);
        worstOfAll = std::max(worstOfAll, kept.all);
      }
    }
    state.counters[std::is_same_v<Visits, Link> ? "links" : "popups"] = visited;
    state.counters["worst_bytes_per_visit"] = worst;
    // Beside it, with no limit: what the allocator's count read, caches of the threads included.
    state.counters["worst_heap_bytes_per_visit"] = worstOfAll;
    state.SetLabel("worst: " + worstKey);
  }
}

// Of every popup's or link's screen's frames, the median's work, the worst frame's by the thread's CPU time and by the
// wall clock, and the longest wait; the screen of the frame that worked the most is named.
template <typename Visiting, typename Visits>
void ScreenFrames(benchmark::State& state, const std::map<std::string, std::vector<Visits>>& visits) {
  for (auto _ : state) {
    double worstMedian = 0, worstFrame = 0, worstWall = 0, worstWait = 0, worstCollecting = 0, worstCollectingWall = 0;
    std::string worstKey, worstWallKey, worstWaitKey;
    int visited = 0, collecting = 0;
    for (const auto& [scenario, worldVisits] : visits) {
      Visiting visitor(scenario, worldVisits);
      for (const Visits& visit : worldVisits) {
        const std::vector<FrameClock> frames = visitor.FramesOpen(visit);
        ++visited;
        std::vector<double> work;
        double longest = 0, longestWall = 0, longestWait = 0;
        for (std::size_t each = 0; each < frames.size(); ++each) {
          const FrameClock& frame = frames[each];
          longestWait = std::max(longestWait, frame.Waited());
          // The collection's frame is judged apart, by a limit of its own.
          if (each < visitor.collected.size() && visitor.collected[each]) {
            ++collecting;
            worstCollecting = std::max(worstCollecting, frame.cpu);
            worstCollectingWall = std::max(worstCollectingWall, frame.wall);
            continue;
          }
          work.push_back(frame.cpu);
          longest = std::max(longest, frame.cpu);
          longestWall = std::max(longestWall, frame.wall);
        }
        const double median = Median(work);
        std::cout << fmt::format(
                         "{} in {}: {:.2f} ms a frame (the median of {}), the worst {:.2f} ms, {:.2f} ms by "
                         "the wall clock, waiting {:.2f} ms",
                         KeyOf(visit), scenario, median, frames.size(), longest, longestWall, longestWait)
                  << std::endl;
        if (longest > worstFrame || worstKey.empty()) worstFrame = longest, worstKey = KeyOf(visit);
        if (longestWall > worstWall || worstWallKey.empty()) worstWall = longestWall, worstWallKey = KeyOf(visit);
        if (longestWait > worstWait || worstWaitKey.empty()) worstWait = longestWait, worstWaitKey = KeyOf(visit);
        worstMedian = std::max(worstMedian, median);
      }
    }
    state.counters[std::is_same_v<Visits, Link> ? "links" : "popups"] = visited;
    state.counters["worst_median_ms"] = worstMedian;
    state.counters["worst_frame_ms"] = worstFrame;
    state.counters["worst_frame_wall_ms"] = worstWall;
    state.counters["worst_frame_wait_ms"] = worstWait;
    state.counters["collecting_frames"] = collecting;
    state.counters["worst_collecting_frame_ms"] = worstCollecting;
    state.counters["worst_collecting_frame_wall_ms"] = worstCollectingWall;
    state.SetLabel(fmt::format("worst: {}; by the wall clock {}; waiting {}", worstKey, worstWallKey, worstWaitKey));
  }
}

void KeptByLinkVisits(benchmark::State& state) { KeptByVisits<Visitor>(state, LinksByWorld()); }

void KeptByPopupVisits(benchmark::State& state) { KeptByVisits<PopupVisitor>(state, PopupVisitsByWorld()); }

void LinkFrames(benchmark::State& state) { ScreenFrames<Visitor>(state, LinksByWorld()); }

void PopupFrames(benchmark::State& state) { ScreenFrames<PopupVisitor>(state, PopupVisitsByWorld()); }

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

// Limits: as a screen's frames once warm, no frame of any popup over 3 ms by its work or the wall clock, nor waiting as
// long however busy the machine; a frame in which the game's full collection runs (one in 600, 10 s of play), 3 ms
// more for the collection, which reads 1-2.7 ms in a whole run of the benchmarks, whose heap has grown and freed the
// most.
LIMITED_BENCHMARK("Popups/frame", PopupFrames,
                  {WorkLimit("worst_frame_ms", 3), TimeLimit("worst_frame_wall_ms", 3),
                   WaitLimit("worst_frame_wait_ms", 3), WorkLimit("worst_collecting_frame_ms", 6),
                   TimeLimit("worst_collecting_frame_wall_ms", 6)})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Limits: the same, for each link's screen once it has settled, every screen that a link opens, where the openings of
// only some have a benchmark of their own.
LIMITED_BENCHMARK("Links/frame", LinkFrames,
                  {WorkLimit("worst_frame_ms", 3), TimeLimit("worst_frame_wall_ms", 3),
                   WaitLimit("worst_frame_wait_ms", 3), WorkLimit("worst_collecting_frame_ms", 6),
                   TimeLimit("worst_collecting_frame_wall_ms", 6)})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace olvane
