// What the first start's download costs a frame, and what it holds on to as the files come in.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <ctime>
#include <fstream>

#include "bench/bench_journey.h"
#include "engine/widgets/label.h"

namespace olvane {
namespace {

constexpr double MEGABYTE = 1 << 20;
constexpr double FRAME_BUDGET_MS = 1000.0 / 60;

// The server runs in this process too, so this counts its memory as well.
double ResidentMegabytes() {
  double allPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / MEGABYTE;
}

// The client's own work: the server answers on threads of its own, and a frame that waits for it sleeps.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

class FirstStart : public BenchJourney {
 public:
  FirstStart() { startsDownloaded = false; }

  // Taps start, and times every frame from the first file to the last.
  void Download(benchmark::State& state) {
    player.Sees("TAP TO START").Tap("TAP TO START");
    const Ref<Label> counter = player.Find("progressLabel")->Get<Label>();
    const std::string total = counter->Text().substr(counter->Text().find('/') + 1);
    const int files = std::stoi(total);
    const auto reached = [&](int done) { return [&, done] { return Done(*counter) >= done; }; };

    timing = true;
    player.WaitFor(reached(files / 4), 600);
    const double early = ResidentMegabytes();
    player.WaitFor(reached(files), 600);
    timing = false;
    const double late = ResidentMegabytes();

    state.counters["files"] = files;
    state.counters["frames"] = frames;
    state.counters["frames_over_16ms"] = slowFrames;
    state.counters["longest_frame_ms"] = longestFrame;
    state.counters["MB_at_quarter"] = early;
    state.counters["MB_at_end"] = late;
    state.counters["growth_%"] = 100 * (late / early - 1);
  }

 private:
  static int Done(const Label& counter) { return std::stoi(counter.Text().substr(0, counter.Text().find('/'))); }

  void RunFrame() override {
    const double start = ThreadMilliseconds();
    JourneyTest::RunFrame();
    if (!timing) return;
    const double spent = ThreadMilliseconds() - start;
    ++frames;
    slowFrames += spent > FRAME_BUDGET_MS;
    longestFrame = std::max(longestFrame, spent);
  }

  bool timing = false;
  int frames = 0;
  int slowFrames = 0;
  double longestFrame = 0;
};

// Limits: no frame over 50 ms of the client's time, and 5% more memory at the last file than at a quarter of them.
void FirstDownload(benchmark::State& state) {
  malloc_trim(0);
  for (auto _ : state) {
    FirstStart game;
    game.Download(state);
  }
}

BENCHMARK(FirstDownload)->Name("Game/first_download")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace olvane
