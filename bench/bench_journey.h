#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <utility>

#include "base/per_run.h"
#include "engine/render/renderer.h"
#include "platform/paths.h"
#include "tests/support/journey_test.h"

namespace olvane {

// What the tests' main gives each test: a run and an empty data folder of its own.
class FreshRun {
 public:
  FreshRun() {
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    Paths::SetData(folder);
  }
  FreshRun(const FreshRun&) = delete;
  ~FreshRun() {
    EndRun();
    std::filesystem::remove_all(folder);
  }

 private:
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("olvane-bench-" + std::to_string(getpid()));
};

// The client's own work: the server answers on threads of its own, and a frame that waits for it sleeps.
inline double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// What the frames cost the client while they are counted.
struct FrameCosts {
  static constexpr double BUDGET_MS = 1000.0 / 60;

  void Add(double milliseconds) {
    ++frames;
    last = milliseconds;
    slowFrames += milliseconds > BUDGET_MS;
    longest = std::max(longest, milliseconds);
    total += milliseconds;
    if (warm) longestWarm = std::max(longestWarm, milliseconds);
  }

  // From here on the frames are warm: what a scene does only the first time it shows a thing (its glyphs, its
  // pictures' first decoding) is behind.
  void Warm() { warm = true; }

  // The worst frame of all, the worst once warm, the mean, and how many frames missed the budget.
  void Report(benchmark::State& state) const {
    state.counters["worst_ms"] = longest;
    state.counters["worst_warm_ms"] = longestWarm;
    state.counters["mean_ms"] = frames > 0 ? total / frames : 0;
    state.counters["frames"] = frames;
    state.counters["slow_frames"] = slowFrames;
  }

  int frames = 0;
  int slowFrames = 0;
  double longest = 0;
  double longestWarm = 0;
  double total = 0;
  double last = 0;
  bool warm = false;
};

// The whole client and its server, for a benchmark to derive from.
class BenchJourney : FreshRun, public JourneyTest {
 public:
  explicit BenchJourney(const std::string& scenario = "") : JourneyTest(scenario) {}
  explicit BenchJourney(const TestServer::Options& server) : JourneyTest(server) {}

 private:
  void TestBody() override {}
};

// A journey whose every frame, once `timing` is on, is drawn and counted: whatever the player waits through, taps
// or pushes set going, the frame that does it is in. The in-process server's share of a frame is not the client's
// and is left out.
class TimedJourney : public BenchJourney {
 public:
  static constexpr PixelSize WINDOW{540, 960};

  // What earlier benchmarks have freed is not the game's: the game's own trim would hand it back in a timed frame.
  explicit TimedJourney(const std::string& scenario = "") : BenchJourney(scenario) { malloc_trim(0); }

  void RunFrame() override {
    AdvanceClocks();
    const double start = ThreadMilliseconds();
    StepClient();
    benchmark::DoNotOptimize(Renderer::Get().Draw(WINDOW).vertices.size());
    if (timing) costs.Add(ThreadMilliseconds() - start + carried);
    carried = 0;
  }

  // What the game would do within the next frame, such as starting what a push sets going: its cost is that frame's.
  template <typename Work>
  decltype(auto) InNextFrame(Work&& work) {
    struct Carry {
      ~Carry() { carried += ThreadMilliseconds() - start; }
      double& carried;
      double start = ThreadMilliseconds();
    } carry{carried};
    return std::forward<Work>(work)();
  }

  bool timing = false;
  FrameCosts costs;

 private:
  double carried = 0;
};

}  // namespace olvane
