/*
 * Plays the same ten-unit draw twice in one running client and reports the costliest frame of
 * each. PlayTenDraw drives the game by taps and waits, and the frames these run pass through
 * RunFrame, which adds to the shared figures only while the measuring flag is up. The order of the
 * draws matters: the first loads what the second can reuse, so the limits apply to the second
 * alone.
 */
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_ZERO_STATS
// The argument is still used, so RunFrame compiles the same without the header.
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "engine/content/template.h"
#include "engine/render/atlas.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "gacha/presentation/normal_gacha_main.h"
#include "gacha/screens.h"
#include "shell/pages/page_manager.h"

namespace olvane {
namespace {

constexpr PixelSize WINDOW{720, 1280};
// The middle of the width, but 80 off the middle of the height, which is 640.
const Vec2 CENTRE{360, 560};

// The whole client at the line-up, drawing ten at a time; each frame of a presentation is timed, update and vertices.
class TenDraw : public BenchJourney {
 public:
  // Ends at the line-up, where PlayTenDraw must start and to which it returns.
  TenDraw() { StartGame().Tap("buttonGacha").Sees("レアガチャ10連"); }

  struct Figures {
    FrameClock longestFrame;
    double longestWait = 0;
    int frames = 0;
    std::size_t newAtlases = 0;
    std::size_t newTemplates = 0;
    int downloads = 0;
  };

  // From the draw's answer to its result page.
  Figures PlayTenDraw(const char* name) {
    drawName = name;
    const PinnedCore pinned;
    const std::size_t atlases = Atlases::All().size();
    const std::size_t templates = Template::AllPaths().size();
    // The wait for exactly one lots request and the download count both read this log, so the
    // first draw's entries must not carry over into the second.
    server.ClearLog();
    figures = {};
    player.Tap("10回引く").Sees("ガチャを引く確認").Tap("引く");
    player.WaitFor([&] { return server.Count("gachas/lots") == 1; });
    measuring = true;
    player.WaitFor([&] { return IsIn(NormalGachaMain::GACHA_PHASE::START_WAIT_SWORD); }, 30).Swipe(Toward::Up);
    // Ten taps at most: if the result is up after seven units, the eighth pass leaves the loop.
    for (int unit = 0; unit < 10; ++unit) {
      player.WaitFor([&] { return IsIn(NormalGachaMain::GACHA_PHASE::WAITING_TAP) || IsAtResult(); }, 60);
      if (IsAtResult()) break;
      player.TapAt(CENTRE);
      // Without waiting for the phase to end, the next pass would find the same unit still waiting
      // and spend its tap on it.
      player.WaitFor([&] { return !IsIn(NormalGachaMain::GACHA_PHASE::WAITING_TAP); }, 30);
    }
    player.WaitFor([&] { return IsAtResult(); }, 60).Sees("10体の仲間が加わりました");
    measuring = false;
    figures.newAtlases = Atlases::All().size() - atlases;
    figures.newTemplates = Template::AllPaths().size() - templates;
    for (const std::string& path : server.Paths()) {
      // A path that matches both ways, such as "x_atlas.zip", counts once.
      if (path.find(".zip") != std::string::npos || path.find("atlas") != std::string::npos) {
        ++figures.downloads;
      }
    }
    player.ScrollTo("ラインナップへ").Tap("ラインナップへ").Sees("レアガチャ10連");
    return figures;
  }

 private:
  bool IsIn(NormalGachaMain::GACHA_PHASE phase) {
    const Ref<NormalGachaMain> presentation = World::FindComponent<NormalGachaMain>();
    // The presentation may not exist yet or may be gone already, and then no phase matches.
    return presentation && presentation->Phase() == phase;
  }
  // The line-up is a GachaPage too, so this tells the result only once the presentation has begun.
  bool IsAtResult() { return PageManager::IsCurrentPage<GachaPage>() && !PageManager::IsLoading(); }

  void RunFrame() override {
    // The server's share of a frame, which the client waits through, is not the client's.
    AdvanceClocks();
    // Under callgrind each counted frame's instructions go to a dump of their own, named by the draw and the frame.
    if (measuring && RUNNING_ON_VALGRIND) CALLGRIND_ZERO_STATS;
    const FrameClock start = FrameClock::Now();
    StepClient();
    Renderer::Get().Draw(WINDOW);
    if (!measuring) return;
    if (RUNNING_ON_VALGRIND) {
      // The count goes up at the end of the frame, so dumps are numbered from zero, as "second
      // frame 0".
      const std::string dump = drawName + " frame " + std::to_string(figures.frames);
      CALLGRIND_DUMP_STATS_AT(dump.c_str());
    }
    const FrameClock spent = FrameClock::Now() - start;
    if (getenv("GACHA_BENCH_TRACE") && spent.cpu > 3) {
      const Ref<NormalGachaMain> presentation = World::FindComponent<NormalGachaMain>();
      fprintf(stderr, "frame %d: %.2f ms, page %s, phase %d\n", figures.frames, spent.cpu,
              PageManager::CurrentPageName().c_str(), presentation ? static_cast<int>(presentation->Phase()) : -1);
    }
    // Each maximum stands alone: frames of 4 ms CPU and 5 ms wall, then 3 and 9, give 4 and 9,
    // which no single frame cost.
    figures.longestFrame.cpu = std::max(figures.longestFrame.cpu, spent.cpu);
    figures.longestFrame.wall = std::max(figures.longestFrame.wall, spent.wall);
    figures.longestWait = std::max(figures.longestWait, spent.Waited());
    ++figures.frames;
  }

  bool measuring = false;
  std::string drawName;
  Figures figures;
};

void GachaTenDraw(benchmark::State& state) {
  TenDraw game;
  TenDraw::Figures first, second;
  for (auto _ : state) {
    first = game.PlayTenDraw("first");
    second = game.PlayTenDraw("second");
  }
  state.counters["first_longest_ms"] = first.longestFrame.cpu;
  state.counters["second_longest_ms"] = second.longestFrame.cpu;
  state.counters["second_longest_wall_ms"] = second.longestFrame.wall;
  state.counters["second_longest_wait_ms"] = second.longestWait;
  state.counters["second_frames"] = second.frames;
  state.counters["second_new_atlases"] = static_cast<double>(second.newAtlases);
  state.counters["second_new_templates"] = static_cast<double>(second.newTemplates);
  state.counters["second_downloads"] = second.downloads;
}

// Limits: the second draw's frames within a frame's budget by either clock, as it has nothing left to fetch or make,
// and however busy the machine, none waiting as long.
LIMITED_BENCHMARK("Gacha/ten_draw", GachaTenDraw,
                  {WorkLimit("second_longest_ms", FrameCosts::BUDGET_MS),
                   TimeLimit("second_longest_wall_ms", FrameCosts::BUDGET_MS),
                   WaitLimit("second_longest_wait_ms", FrameCosts::BUDGET_MS), CountLimit("second_new_atlases", 0),
                   CountLimit("second_new_templates", 0), CountLimit("second_downloads", 0)})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olvane
