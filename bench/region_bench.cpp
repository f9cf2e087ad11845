#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "common/story/story_manager.h"
#include "engine/render/renderer.h"
#include "events/region/screens.h"
#include "model/preferences/setting_social.h"

namespace olvane {
namespace {

constexpr char NAME[] = "Region/frame";
constexpr int FRAMES_PER_STORY_TAP = 45;
constexpr int FIRST_FRAMES = 10;

// The region battle's map during a battle's result: every base, the 3D and the interface cameras, the turning
// regions and the result panel, with the guide's stories tapped through as a player would.
class RegionBattleResult : public TimedJourney {
 public:
  RegionBattleResult() : TimedJourney("region_battle,region_battle_after_battle") {
    Setting::GuildRegionBattle::SetShowedDistributeEffectEventId(1);
    Setting::GuildRegionBattle::SetShowedOwningUnionIdList({1, 2, 3, 1, 1, 2, 2, 3, 3, 0, 0, 0});
    OpenPage<RegionBattle::GuildRegionBattlePage>({}, "GuildRegionBattle");
    player.WaitFor(StoryManager::IsShowRoot);
  }

  void Frame() {
    if (++frames % FRAMES_PER_STORY_TAP == 0 && StoryManager::IsShowRoot()) StoryManager::Tap();
    RunFrame();
  }

  // The production ends by entering the page again, which asks for its state once more.
  bool InResult() const { return server.Count("guild_region_battle/index") == 1; }

  long frames = 0;
};

void RegionFrame(benchmark::State& state) {
  RegionBattleResult result;
  FrameClock worstOfResult;
  result.Time(state, NAME, [&] {
    for (auto _ : state) {
      // The first frames lay out the page and the bases' pictures for the first time.
      if (result.frames == FIRST_FRAMES) result.Costs().Warm();
      const bool inResult = result.InResult();
      result.Frame();
      if (inResult && result.Costs().warm) {
        worstOfResult.cpu = std::max(worstOfResult.cpu, result.Costs().last);
        worstOfResult.wall = std::max(worstOfResult.wall, result.Costs().lastWall);
      }
    }
  });
  state.counters["worst_of_result_ms"] = worstOfResult.cpu;
  state.counters["worst_of_result_wall_ms"] = worstOfResult.wall;
}

// Limit: 3 ms a frame once warm, by either clock, and however busy the machine, no wait as long.
LIMITED_BENCHMARK(NAME, RegionFrame, WarmFrameLimits(3), {.repetitions = 3})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace olvane
