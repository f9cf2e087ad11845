#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "base/per_run.h"
#include "engine/render/renderer.h"
#include "platform/memory.h"
#include "platform/paths.h"
#include "tests/support/frame_clock.h"
#include "tests/support/journey_test.h"

namespace olvane {

// A new folder of a name that nobody can have prepared: a fixed or a guessable one could be a link to another.
inline std::filesystem::path NewTemporaryFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
  return pattern;
}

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
  const std::filesystem::path folder = NewTemporaryFolder("olvane-bench-");
};

// While it lives, the calling thread runs on one core alone of the process's threads, so that its wall-clock time is
// not the time that another of them held its core. Where there is one core only, it changes nothing.
class PinnedCore {
 public:
  PinnedCore();
  PinnedCore(const PinnedCore&) = delete;
  PinnedCore& operator=(const PinnedCore&) = delete;
  ~PinnedCore();

 private:
  cpu_set_t allowed{};
  bool isPinned = false;
};

// The least that each frame of a benchmark has cost over its repetitions so far, by the frame's place in the run, as
// the frames of each repetition follow the same clock.
inline std::vector<FrameClock>& LeastFrames(const std::string& benchmark) {
  static std::map<std::string, std::vector<FrameClock>> least;
  return least[benchmark];
}

// The same of the time that each frame waited.
inline std::vector<double>& LeastWaits(const std::string& benchmark) {
  static std::map<std::string, std::vector<double>> least;
  return least[benchmark];
}

// What each frame of a benchmark worked, its thread's CPU time, in each of its repetitions so far, by the frame's place
// in the run.
inline std::vector<std::vector<double>>& FramesWork(const std::string& benchmark) {
  static std::map<std::string, std::vector<std::vector<double>>> work;
  return work[benchmark];
}

// The middle of the readings, the higher of the two middle ones of an even count: neither a slow spell that lifts one
// reading nor a reading that the scheduler shortened moves it.
inline double Median(std::vector<double> readings) {
  if (readings.empty()) return 0;
  const auto middle = readings.begin() + static_cast<std::ptrdiff_t>(readings.size() / 2);
  std::nth_element(readings.begin(), middle, readings.end());
  return *middle;
}

// What the frames cost the client while they are counted, by the thread's CPU time and by the wall clock.
struct FrameCosts {
  static constexpr double BUDGET_MS = 1000.0 / 60;

  void Add(FrameClock spent) {
    if (warm && warmFrom > each.size()) warmFrom = each.size();
    each.push_back(spent);
    ++frames;
    last = spent.cpu;
    lastWall = spent.wall;
    slowFrames += spent.wall > BUDGET_MS;
    longest = std::max(longest, spent.cpu);
    longestWall = std::max(longestWall, spent.wall);
    longestWait = std::max(longestWait, spent.Waited());
    total += spent.cpu;
  }

  // From here on the frames are warm: what a scene does only the first time it shows a thing (its glyphs, its
  // pictures' first decoding) is behind.
  void Warm() { warm = true; }

  // The worst frame of all and the worst once warm by both clocks and by the time it waited, the mean, and how many
  // frames missed the budget by the wall clock. Each frame counts at the least that it has cost by the wall clock and
  // waited in this and the earlier repetitions of the benchmark: a frame that waits or works does so in every
  // repetition, while a slow spell of the host falls on a frame of one of them only. Its work counts at its median over
  // them: a busy machine hardly lifts a thread's CPU time, while a frame that spins through a wait loses its core to
  // other work in some repetitions, and works less in them than the player waits.
  void Report(benchmark::State& state, const std::string& benchmark) const {
    std::vector<FrameClock>& least = LeastFrames(benchmark);
    std::vector<double>& leastWaits = LeastWaits(benchmark);
    std::vector<std::vector<double>>& work = FramesWork(benchmark);
    if (least.size() != each.size()) {
      least = each;
      leastWaits.clear();
      for (const FrameClock& frame : each) leastWaits.push_back(frame.Waited());
      work.assign(each.size(), {});
    }
    FrameClock worst, worstWarm;
    double worstWait = 0, worstWarmWait = 0;
    int slow = 0;
    for (std::size_t frame = 0; frame < each.size(); ++frame) {
      least[frame] = {std::min(least[frame].cpu, each[frame].cpu), std::min(least[frame].wall, each[frame].wall)};
      leastWaits[frame] = std::min(leastWaits[frame], each[frame].Waited());
      work[frame].push_back(each[frame].cpu);
      const double worked = Median(work[frame]);
      worst = {std::max(worst.cpu, worked), std::max(worst.wall, least[frame].wall)};
      worstWait = std::max(worstWait, leastWaits[frame]);
      if (frame >= warmFrom) {
        worstWarm = {std::max(worstWarm.cpu, worked), std::max(worstWarm.wall, least[frame].wall)};
        worstWarmWait = std::max(worstWarmWait, leastWaits[frame]);
      }
      slow += least[frame].wall > BUDGET_MS;
    }
    state.counters["worst_ms"] = worst.cpu;
    state.counters["worst_warm_ms"] = worstWarm.cpu;
    state.counters["worst_wall_ms"] = worst.wall;
    state.counters["worst_warm_wall_ms"] = worstWarm.wall;
    state.counters["worst_wait_ms"] = worstWait;
    state.counters["worst_warm_wait_ms"] = worstWarmWait;
    state.counters["mean_ms"] = frames > 0 ? total / frames : 0;
    state.counters["frames"] = frames;
    state.counters["slow_frames"] = slow;
    if (!paced.empty()) ReportPaced(state);
  }

  // The frames at the player's pace, apart from the others: their worst by the thread's CPU time, by the wall clock
  // and by what it waited. Those of a repetition do not fall at the same moments of the wall clock as another's, so
  // each repetition reads its own worst, and the limits compare the repetitions' worsts.
  void ReportPaced(benchmark::State& state) const {
    FrameClock worst;
    double worstWait = 0;
    for (const FrameClock& frame : paced) {
      worst = {std::max(worst.cpu, frame.cpu), std::max(worst.wall, frame.wall)};
      worstWait = std::max(worstWait, frame.Waited());
    }
    state.counters["paced_worst_ms"] = worst.cpu;
    state.counters["paced_worst_wall_ms"] = worst.wall;
    state.counters["paced_worst_wait_ms"] = worstWait;
    state.counters["paced_frames"] = static_cast<double>(paced.size());
  }

  std::vector<FrameClock> each;
  // The frames that began each a frame's time of the wall clock after the one before, as a window shows them.
  std::vector<FrameClock> paced;
  std::size_t warmFrom = SIZE_MAX;
  int frames = 0;
  int slowFrames = 0;
  double longest = 0;
  double longestWall = 0;
  double longestWait = 0;
  double total = 0;
  double last = 0;
  double lastWall = 0;
  bool warm = false;
};

// Times frames on a pinned core while it is on.
class FrameTimer {
 public:
  // The frames that a benchmark plays at the player's pace: a second of them.
  static constexpr int PACED_FRAMES = 60;

  void Start() {
    pinned.emplace();
    on = true;
  }
  void Stop() {
    on = false;
    isPaced = false;
    pinned.reset();
  }
  bool IsOn() const { return on; }

  // From now until it stops, each frame begins a frame's time of the wall clock after the one before, as a window
  // shows them, and counts among the paced frames. Frames stepped as fast as they go play a minute in a few tenths of a
  // second: what the game does every so often by the wall clock, rather than by its frames, falls on one frame of
  // thousands or on none, where the player meets it several times a second.
  void Pace() {
    isPaced = true;
    due = WallMilliseconds();
  }

  template <typename Work>
  void Frame(Work&& work, FrameClock carried = {}) {
    if (!on) return std::forward<Work>(work)();
    if (isPaced) AwaitDue();
    const FrameClock start = FrameClock::Now();
    std::forward<Work>(work)();
    carried += FrameClock::Now() - start;
    isPaced ? costs.paced.push_back(carried) : costs.Add(carried);
  }

  FrameCosts costs;

 private:
  // Sleeps until the frame is due; a frame that began late moves the next ones on rather than hurrying them.
  void AwaitDue() {
    const double now = WallMilliseconds();
    due = std::max(due + FrameCosts::BUDGET_MS, now);
    const double left = due - now;
    if (left <= 0) return;
    timespec span{};
    span.tv_sec = static_cast<time_t>(left / 1e3);
    span.tv_nsec = static_cast<long>((left - static_cast<double>(span.tv_sec) * 1e3) * 1e6);
    while (nanosleep(&span, &span) != 0 && errno == EINTR) {
    }
  }

  std::optional<PinnedCore> pinned;
  bool on = false;
  bool isPaced = false;
  double due = 0;
};

// The whole client and its server, for a benchmark to derive from.
class BenchJourney : FreshRun, public JourneyTest {
 public:
  explicit BenchJourney(const std::string& scenario = "") : JourneyTest(scenario) {}
  explicit BenchJourney(const TestServer::Options& server) : JourneyTest(server) {}

 private:
  void TestBody() override {}
};

// A journey that opens a screen again and again, each opening timed by the client's steps of its frames, the
// server's share left out. Of the openings, each clock reads its least: a fault that makes every opening work or wait
// does so in each, while a slow spell of the host falls on one of them.
class OpeningJourney : public BenchJourney {
 public:
  using BenchJourney::BenchJourney;

  void RunFrame() override {
    AdvanceClocks();
    timer.Frame([&] { StepClient(); });
  }

  // Times `open`, from its first frame to its last.
  template <typename Open>
  void TimeOpening(Open&& open) {
    timer.costs = {};
    timer.Start();
    std::forward<Open>(open)();
    timer.Stop();
    FrameClock sum;
    double waited = 0;
    for (const FrameClock& frame : timer.costs.each) {
      sum += frame;
      waited += frame.Waited();
    }
    least = openings++ == 0 ? sum : FrameClock{std::min(least.cpu, sum.cpu), std::min(least.wall, sum.wall)};
    leastWaited = openings == 1 ? waited : std::min(leastWaited, waited);
  }

  // An opening's CPU time, its wall-clock time and what it waited of that; and, where the screen has then stood a
  // second at the player's pace, the worst of those frames.
  void Report(benchmark::State& state) const {
    state.counters["client_ms"] = least.cpu;
    state.counters["client_wall_ms"] = least.wall;
    state.counters["client_waited_ms"] = leastWaited;
    if (!stood.paced.empty()) stood.ReportPaced(state);
  }

  // The screen last opened, standing a second at the player's pace, each frame timed.
  void StayPaced() {
    timer.costs = {};
    timer.Start();
    timer.Pace();
    for (int frame = 0; frame < FrameTimer::PACED_FRAMES; ++frame) RunFrame();
    timer.Stop();
    stood = timer.costs;
  }

  FrameTimer timer;

 private:
  FrameClock least;
  double leastWaited = 0;
  int openings = 0;
  FrameCosts stood;
};

// A journey whose every frame, once timing has started, is drawn and counted: whatever the player waits through, taps
// or pushes set going, the frame that does it is in. The in-process server's share of a frame is not the client's
// and is left out.
class TimedJourney : public BenchJourney {
 public:
  static constexpr PixelSize WINDOW{540, 960};

  // What earlier benchmarks have freed is not the game's: the game's own trim would hand it back in a timed frame.
  explicit TimedJourney(const std::string& scenario = "") : BenchJourney(scenario) { ReturnFreedMemory(); }

  void RunFrame() override {
    AdvanceClocks();
    timer.Frame(
        [&] {
          StepClient();
          benchmark::DoNotOptimize(Renderer::Get().Draw(WINDOW).vertices.size());
        },
        carried);
    carried = {};
  }

  // What the game would do within the next frame, such as starting what a push sets going: its cost is that frame's.
  template <typename Work>
  decltype(auto) InNextFrame(Work&& work) {
    struct Carry {
      ~Carry() { carried += FrameClock::Now() - start; }
      FrameClock& carried;
      FrameClock start = FrameClock::Now();
    } carry{carried};
    return std::forward<Work>(work)();
  }

  // Nor is what the benchmark's own set-up freed: the game's trim every ten seconds, which walks the whole heap and
  // hands back each free block, would hand it back in one of the first timed frames, 2 to 3 ms of it (the scout's
  // 64th) once the benchmarks before have broken the heap up, where the screen's own frames free next to nothing. It
  // is handed back as the timing starts.
  void StartTiming() {
    ReturnFreedMemory();
    timer.Start();
  }
  void StopTiming() { timer.Stop(); }
  FrameCosts& Costs() { return timer.costs; }

  // Times the frames that `play` runs, then a second of the screen as it stands at the player's pace, and reports
  // their costs under the benchmark's name; `play` marks them warm (`Costs().Warm()`) once what the screen does only
  // the first time it shows a thing is behind.
  template <typename Play>
  void Time(benchmark::State& state, const std::string& name, Play&& play) {
    StartTiming();
    std::forward<Play>(play)();
    StayPaced();
    StopTiming();
    Costs().Report(state, name);
  }

  // While the frames are timed: a second of them at the player's pace, counted apart.
  void StayPaced() {
    timer.Pace();
    for (int frame = 0; frame < FrameTimer::PACED_FRAMES; ++frame) RunFrame();
  }

  // The screen standing open, a frame for each iteration of the benchmark, warm from the `coldFrames`-th: the first
  // frames lay out its labels and pictures for the first time.
  void TimeStay(benchmark::State& state, const std::string& name, int coldFrames) {
    long frames = 0;
    Time(state, name, [&] {
      for (auto _ : state) {
        if (++frames == coldFrames) Costs().Warm();
        RunFrame();
      }
    });
  }

  // Rounds of play, as the player's attacks and what each sets going, warm from the second: the first also lays out
  // glyphs and decodes pictures for the first time.
  template <typename Round>
  void TimeRounds(benchmark::State& state, const std::string& name, int rounds, Round&& round) {
    Time(state, name, [&] {
      for (int at = 0; at < rounds; ++at) {
        if (at == 1) Costs().Warm();
        round();
      }
    });
  }

 private:
  FrameTimer timer;
  FrameClock carried;
};

}  // namespace olvane
