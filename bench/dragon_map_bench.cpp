#include <benchmark/benchmark.h>

#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "events/dragon/map/dragon_battle_map_page.h"
#include "events/dragon/map/screens.h"

namespace olvane {
namespace {

constexpr char NAME[] = "DragonMap/frame";
constexpr int FIRST_FRAMES = 10;

// The dragon hunt's map standing open: its areas, the sky of the time of day, the MP that comes back and the clocks of
// the chases and missions, for ten seconds of play.
class DragonMapStay : public TimedJourney {
 public:
  DragonMapStay() : TimedJourney("dragon_battle") {
    server.PauseActors();
    StartGame().Tap("bossButton");
    WaitForPage<DragonBattleMapPage>().Sees("そよ風の丘").Wait(1);
  }
};

void DragonMapFrame(benchmark::State& state) { DragonMapStay().TimeStay(state, NAME, FIRST_FRAMES); }

// Limit: 3 ms a frame once warm, by either clock, and however busy the machine, no wait as long.
LIMITED_BENCHMARK(NAME, DragonMapFrame, WarmFrameLimits(3), {.repetitions = 3})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olvane
