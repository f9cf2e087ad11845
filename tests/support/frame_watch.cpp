/*
 * A thread of its own compares successive readings of the game's ended frames and CPU time, and
 * calls `onStuck` at most once, after which it stops looking. The default answer to that call
 * signals the frames' thread to print its own stack, then ends the process. Destroying the watch
 * wakes the thread and joins it.
 */
#include "tests/support/frame_watch.h"

#include <execinfo.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace olvane {
namespace {

using Steady = std::chrono::steady_clock;

// Less than this in a period is the watch's own reading of the clocks.
constexpr double LEAST_WORK_SECONDS = 0.01;

double CpuSeconds(clockid_t clock) {
  timespec used{};
  clock_gettime(clock, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

}  // namespace

// Symbolised where the sanitizers are built in.
extern "C" void __sanitizer_print_stack_trace() __attribute__((weak));

namespace {

void PrintStack(int) {
  static constexpr char HEADING[] = "Where the frames' thread stands:\n";
  [[maybe_unused]] const auto written = write(STDERR_FILENO, HEADING, sizeof HEADING - 1);
  if (__sanitizer_print_stack_trace) {
    __sanitizer_print_stack_trace();
    return;
  }
  void* frames[64];
  backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
}

}  // namespace

FrameWatch::OnStuck FrameWatch::EndTheTest(pthread_t frames) {
  return [frames](const std::string& why) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = test ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : "the benchmark";
    std::fprintf(stderr, "FAILED %s: the game is stuck: %s\n", name.c_str(), why.c_str());
    std::fflush(stderr);
    // The handler is set before the signal goes out, as SIGUSR2 ends the process by default. It
    // runs on the frames' thread, so the stack printed is that thread's and not the watch's.
    struct sigaction asked{};
    asked.sa_handler = PrintStack;
    sigaction(SIGUSR2, &asked, nullptr);
    pthread_kill(frames, SIGUSR2);
    // `pthread_kill` does not wait for the handler, so this leaves it time to print.
    std::this_thread::sleep_for(std::chrono::seconds(5));
    std::_Exit(EXIT_FAILURE);
  };
}

FrameWatch::FrameWatch(std::function<GameProgress()> game, OnStuck onStuck, std::chrono::milliseconds patience,
                       double mostCpuSeconds, std::chrono::milliseconds period)
    : game(std::move(game)),
      onStuck(std::move(onStuck)),
      patience(patience),
      mostCpuSeconds(mostCpuSeconds),
      period(period),
      thread([this] { Watch(); }) {}

FrameWatch::~FrameWatch() {
  {
    // `stopping` changes under the mutex, or the wake could fall between the watch's look at it
    // and its sleep and be missed. The lock must be gone before the join, as the watch takes it
    // again to leave its wait.
    const std::scoped_lock lock(mutex);
    stopping = true;
  }
  wake.notify_all();
  thread.join();
}

void FrameWatch::Watch() {
  GameProgress last = game();
  double cpuAtFrame = last.cpuSeconds, cpuAtWork = last.cpuSeconds;
  Steady::time_point frameAt = Steady::now(), workedAt = frameAt;
  std::unique_lock lock(mutex);
  while (!wake.wait_for(lock, period, [this] { return stopping; })) {
    const GameProgress now = game();
    const Steady::time_point at = Steady::now();
    if (now.frames != last.frames || now.frames == 0) {
      last = now;
      cpuAtFrame = cpuAtWork = now.cpuSeconds;
      frameAt = workedAt = at;
    } else if (now.cpuSeconds - cpuAtFrame > mostCpuSeconds) {
      return onStuck(fmt::format("a frame has used {:.0f} s of CPU time without ending, after {} frame(s)",
                                 now.cpuSeconds - cpuAtFrame, now.frames));
    } else if (now.cpuSeconds - cpuAtWork >= LEAST_WORK_SECONDS) {
      // `cpuAtFrame` stays, so a loop's work still adds up towards `mostCpuSeconds`. Small work
      // adds up too: at 0.004 s a period, the third look sees 0.012 s and restarts the patience.
      cpuAtWork = now.cpuSeconds;
      workedAt = at;
    } else if (at - workedAt > patience) {
      const auto seconds = [at](Steady::time_point since) {
        return std::chrono::duration_cast<std::chrono::seconds>(at - since).count();
      };
      return onStuck(
          fmt::format("no frame has ended for {} s, and the game has used no CPU time for {} s, after {} frame(s)",
                      seconds(frameAt), seconds(workedAt), now.frames));
    }
  }
}

GameProgress FramesInProcess(const std::atomic<std::int64_t>& frames) {
  // Called on the watch's thread, this keeps the watch's own polling from passing for the game's
  // work.
  return {.frames = frames, .cpuSeconds = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - CpuSeconds(CLOCK_THREAD_CPUTIME_ID)};
}

}  // namespace olvane
