#include <benchmark/benchmark.h>

#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "events/scout/screens.h"
#include "model/preferences/setting_scout.h"

namespace olvane {
namespace {

constexpr char NAME[] = "Scout/frame";
// The first frames lay out the page and its pictures for the first time; the orb's drop and its first line, in the
// page's first two seconds, are counted.
constexpr int FIRST_FRAMES = 10;

// The scout's page standing open on the orb met: its drop, the orb's line and the SP that comes back with its clock,
// for ten seconds of play.
class ScoutStay : public TimedJourney {
 public:
  ScoutStay() : TimedJourney("scout") {
    Setting::ScoutEvent::SetSavedDataEventId(1);
    server.PauseActors();
    SignIn();
    OpenPage<ScoutPage>({}, ScreenOf<ScoutPage>::SCENE);
    WaitForPage<ScoutPage>();
    player.WaitFor("m_BtnScoutMin", 20).Wait(1);
  }
};

void ScoutFrame(benchmark::State& state) { ScoutStay().TimeStay(state, NAME, FIRST_FRAMES); }

// Limit: 3 ms a frame once warm, by either clock, and however busy the machine, no wait as long.
LIMITED_BENCHMARK(NAME, ScoutFrame, WarmFrameLimits(3), {.repetitions = 3})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace olvane
