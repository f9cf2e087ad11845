#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_journey.h"
#include "common/story/story_manager.h"
#include "engine/render/renderer.h"
#include "model/preferences/setting_social.h"

namespace olvane {
namespace {

constexpr PixelSize WINDOW{540, 960};
constexpr int FRAMES_PER_STORY_TAP = 45;
constexpr int FIRST_FRAMES = 10;

// The region battle's map during a battle's result: every base, the 3D and the interface cameras, the turning
// regions and the result panel, with the guide's stories tapped through as a player would.
class RegionBattleResult : public BenchJourney {
 public:
  RegionBattleResult() : BenchJourney("region_battle,region_battle_after_battle") {
    Setting::GuildRegionBattle::SetShowedDistributeEffectEventId(1);
    Setting::GuildRegionBattle::SetShowedOwningUnionIdList({1, 2, 3, 1, 1, 2, 2, 3, 3, 0, 0, 0});
    OpenPage("Page/EventRegionBattlePage", {}, "GuildRegionBattle");
    player.WaitFor(StoryManager::IsShowRoot);
  }

  void Frame() {
    if (++frames % FRAMES_PER_STORY_TAP == 0 && StoryManager::IsShowRoot()) StoryManager::Tap();
    RunFrame();
    benchmark::DoNotOptimize(Renderer::Get().Draw(WINDOW).vertices.size());
  }

  // The production ends by entering the page again, which asks for its state once more.
  bool InResult() const { return server.Count("guild_region_battle/index") == 1; }

  long frames = 0;
};

void RegionFrame(benchmark::State& state) {
  RegionBattleResult result;
  FrameCosts costs;
  double worstAfterFirst = 0;
  double worstOfResult = 0;
  for (auto _ : state) {
    const bool inResult = result.InResult();
    const double start = ThreadMilliseconds();
    result.Frame();
    const double spent = ThreadMilliseconds() - start;
    // The first frames lay out the page and the bases' pictures for the first time.
    if (costs.frames >= FIRST_FRAMES) worstAfterFirst = std::max(worstAfterFirst, spent);
    if (costs.frames >= FIRST_FRAMES && inResult) worstOfResult = std::max(worstOfResult, spent);
    costs.Add(spent);
  }
  state.counters["worst_ms"] = costs.longest;
  state.counters["worst_after_first_ms"] = worstAfterFirst;
  state.counters["worst_of_result_ms"] = worstOfResult;
  state.counters["slow_frames"] = costs.slowFrames;
}

}  // namespace

BENCHMARK(RegionFrame)->Name("Region/frame")->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace olvane
