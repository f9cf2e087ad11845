#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "engine/scene/world.h"
#include "home/field/home_quest_ctrl.h"
#include "model/home/home_setting.h"
#include "model/home/slime_prefs.h"

namespace olvane {
namespace {

// The whole client on its home page, with as many slimes as the field takes and the shown partition full.
class FullField : public BenchJourney {
 public:
  explicit FullField(const std::string& scenario = "") : BenchJourney(scenario) {
    SignIn();
    const Rec<HomeSetting> caps = HomeSetting::instance();
    for (int i = 0; i < caps->MaxSlimeCount; ++i) {
      SlimePrefs::AddSlime(Slime::Find(i % 3 + 1), i / caps->MaxSlimeCountArea);
    }
    StartGame().Wait(3);
    timer.Start();
  }

  // One frame, of which the client's step is timed by both clocks on a core of its own (the in-process server's
  // share, which it waits for, is not the client's): the mean hides one slow frame, the longest wait does not.
  void RunFrame() override {
    AdvanceClocks();
    timer.Frame([&] { StepClient(); });
  }

  // Then a second of the field at the player's pace. Each frame before it counts at the least it cost in any
  // repetition, as the frames of each follow the same clock.
  void Report(benchmark::State& state, const std::string& benchmark) {
    timer.Pace();
    for (int frame = 0; frame < FrameTimer::PACED_FRAMES; ++frame) RunFrame();
    timer.costs.Report(state, benchmark);
  }

  FrameTimer timer;
};

void HomeFieldUpdate(benchmark::State& state) {
  FullField game;
  for (auto _ : state) game.RunFrame();
  game.Report(state, "HomeField/update_at_cap");
  state.counters["slimes"] = SlimePrefs::AllCount();
  state.counters["shown"] = World::FindComponent<HomeQuestCtrl>()->GetMonsterCount(0);
}

// The same during a scout event, whose component keeps its panel and gauges current.
void HomeFieldUpdateDuringScout(benchmark::State& state) {
  FullField game("scout");
  for (auto _ : state) game.RunFrame();
  game.Report(state, "HomeField/update_at_cap_scout");
  state.counters["slimes"] = SlimePrefs::AllCount();
}

// The same during a capture event, whose component keeps its bar, fever and missions current.
void HomeFieldUpdateDuringCapture(benchmark::State& state) {
  FullField game("capture");
  for (auto _ : state) game.RunFrame();
  game.Report(state, "HomeField/update_at_cap_capture");
  state.counters["slimes"] = SlimePrefs::AllCount();
}

// A minute of play, three times in the short form, whose least of each frame counts, and a second at the player's
// pace. Limits: 2 ms a frame on the mean, by either clock, and however busy the machine, no frame waiting as long; no
// frame of the paced second over 2 ms either.
const std::vector<Limit> FIELD_LIMITS =
    WithPacedFrames({WorkLimit("cpu_ms", 2), TimeLimit("wall_ms", 2), WaitLimit("worst_wait_ms", 2)}, 2);
LIMITED_BENCHMARK("HomeField/update_at_cap", HomeFieldUpdate, FIELD_LIMITS, {.repetitions = 3})
    ->Iterations(3600)
    ->Unit(benchmark::kMicrosecond);
LIMITED_BENCHMARK("HomeField/update_at_cap_scout", HomeFieldUpdateDuringScout, FIELD_LIMITS, {.repetitions = 3})
    ->Iterations(3600)
    ->Unit(benchmark::kMicrosecond);
LIMITED_BENCHMARK("HomeField/update_at_cap_capture", HomeFieldUpdateDuringCapture, FIELD_LIMITS, {.repetitions = 3})
    ->Iterations(3600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace olvane
