// What the first start's download costs a frame, and what it holds on to as the files come in.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <ctime>
#include <fstream>

#include "bench/bench_journey.h"
#include "bench/limits.h"
#include "bench/memory.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "home/screens.h"

namespace olvane {
namespace {

class FirstStart : public BenchJourney {
 public:
  // The server in a process of its own, so that neither its memory nor its clock's work counts as the client's.
  FirstStart() : BenchJourney(TestServer::Options{.isApart = true}) { startsDownloaded = false; }

  // Taps start, times every frame from the first file to the last, and goes on to the home page. The game's clock
  // counts from the tap.
  void Download(benchmark::State& state) {
    player.Sees("TAP TO START").Tap("TAP TO START");
    const double tapped = Clock::Time();
    sinceTap = {.isCounted = true};
    const Ref<Label> counter = player.Find("progressLabel")->Get<Label>();
    const std::string total = counter->Text().substr(counter->Text().find('/') + 1);
    const int files = std::stoi(total);
    const auto reached = [&](int done) { return [&, done] { return Done(*counter) >= done; }; };

    timer.Start();
    player.WaitFor(reached(files / 4), 600);
    const double early = TrimmedResidentMegabytes();
    player.WaitFor(reached(files), 600);
    timer.Stop();
    const double downloaded = Clock::Time();
    const double late = TrimmedResidentMegabytes();
    WaitForPage<HomeQuestPage>();
    sinceTap.isCounted = false;

    state.counters["files"] = files;
    state.counters["frames"] = timer.costs.frames;
    state.counters["frames_over_16ms"] = timer.costs.slowFrames;
    state.counters["longest_frame_ms"] = timer.costs.longest;
    state.counters["longest_frame_wall_ms"] = timer.costs.longestWall;
    state.counters["longest_frame_wait_ms"] = timer.costs.longestWait;
    state.counters["MB_at_quarter"] = early;
    state.counters["MB_at_end"] = late;
    state.counters["growth_%"] = 100 * (late / early - 1);
    state.counters["game_s"] = downloaded - tapped;
    state.counters["game_s_to_home"] = Clock::Time() - tapped;
    state.counters["server_s_to_home"] = sinceTap.serverMilliseconds / 1000;
  }

 private:
  static int Done(const Label& counter) { return std::stoi(counter.Text().substr(0, counter.Text().find('/'))); }

  // The server's share of a frame, which the client waits through, is not the client's.
  void RunFrame() override {
    const double began = WallMilliseconds();
    AdvanceClocks();
    if (sinceTap.isCounted) sinceTap.serverMilliseconds += WallMilliseconds() - began;
    timer.Frame([&] { StepClient(); });
  }

  FrameTimer timer;
  // What the game's clock does not see from the tap to the home page and a window pays, in part where the transfers
  // travel while it draws: the real time that the frames waited for the server's answers.
  struct {
    bool isCounted = false;
    double serverMilliseconds = 0;
  } sinceTap;
};

void FirstDownload(benchmark::State& state) {
  malloc_trim(0);
  for (auto _ : state) {
    FirstStart game;
    game.Download(state);
  }
}

// Limits: no frame over 16 ms of the client's work, nor over 50 ms by the wall clock, in which the host's other work
// shows, and however busy the machine, none waiting 16 ms; 5% more memory at the last file than at a quarter of them;
// and 5 s of the game's clock from the tap to the home page.
LIMITED_BENCHMARK("Game/first_download", FirstDownload,
                  {WorkLimit("longest_frame_ms", 16), TimeLimit("longest_frame_wall_ms", 50),
                   WaitLimit("longest_frame_wait_ms", 16), CountLimit("growth_%", 5), CountLimit("game_s", 5),
                   CountLimit("game_s_to_home", 5)})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace olvane
