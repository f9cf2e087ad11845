#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace olvane {

// The most that one figure of a benchmark may read. A figure is one of its counters, or "cpu_ms" or "wall_ms", the
// thread's CPU time and the wall-clock time of one iteration.
struct Limit {
  // A time by the wall clock depends on the machine and on how busy it is, and is given room on a loaded one; a count,
  // a size or a share is compared as it stands. A wait, the time that a thread spent neither running nor standing
  // ready while other work held the cores, is what a busy machine cannot add to: it too is compared as it stands, so
  // that the room a time gets never hides a wait of the time's own size. So is work, the thread's CPU time, which the
  // scheduler does not lengthen either: a frame that spins through a wait works through it, and a room of a multiple
  // of the budget would hide a spin of the budget's size in a frame that costs little else. As such a spin loses its
  // core to other work in some repetitions, and works less there than the player waits, work reads as the median of
  // the repetitions. A peak depends on how the threads that make it fall, and no fault makes it smaller, so its least
  // over the repetitions is compared, as it stands. A drift, such as how far memory grows over a long run, is moved
  // either way by how other work falls, while a leak moves it in every run: its median is compared.
  enum class Kind { TIME, WAIT, WORK, COUNT, PEAK, DRIFT };

  std::string figure;
  double most = 0;
  Kind kind = Kind::COUNT;
  // When set, the limit is `most` times the same figure of this other benchmark, in the same run.
  std::string timesOf;
};

// A time by the wall clock in milliseconds.
Limit TimeLimit(std::string figure, double milliseconds);
// A thread's CPU time in milliseconds, its own work, which gets no room on a busy machine.
Limit WorkLimit(std::string figure, double milliseconds);
// A time in milliseconds that a thread waited (the wall clock less its CPU time and its time queued for a core),
// which gets no room on a busy machine.
Limit WaitLimit(std::string figure, double milliseconds);
// A count, a size or a share.
Limit CountLimit(std::string figure, double most);
// The highest that a size reached while threads worked.
Limit PeakLimit(std::string figure, double most);
// A share that other work moves either way, compared by its median over the repetitions.
Limit DriftLimit(std::string figure, double most);
// At most `times` the same figure of another benchmark: of a reference that shows what the machine can do.
Limit TimesLimit(std::string figure, double times, std::string benchmark);
// A screen's frames once warm, and the second of them played at the player's pace: their worst by the thread's CPU
// time, by the wall clock and by what it waited, each at most the same milliseconds.
std::vector<Limit> WarmFrameLimits(double milliseconds);
// The same of the paced second alone. Its frames fall at other moments of the wall clock in each repetition, so each
// repetition's worst is read as a whole: the work at its median, the wall clock and the wait at their least.
std::vector<Limit> PacedFrameLimits(double milliseconds);
// `limits` with those of the paced second.
std::vector<Limit> WithPacedFrames(std::vector<Limit> limits, double milliseconds);

// How a benchmark runs in the short form: fewer iterations, and repetitions whose best time is compared, since a slow
// spell of a loaded machine only ever adds to a time. Zero keeps what the benchmark itself says.
struct ShortForm {
  int iterations = 0;
  int repetitions = 0;
};

// Registers a benchmark with the limits that its figures must keep. One without limits is a reference that others
// are compared with, and says so by an empty list.
benchmark::internal::Benchmark* Declare(const char* name, std::function<void(benchmark::State&)> run,
                                        std::vector<Limit> limits, ShortForm shortForm = {});

#define LIMITED_BENCHMARK_NAME(LINE) limitedBenchmark##LINE
#define LIMITED_BENCHMARK_AT(LINE, ...) \
  [[maybe_unused]] benchmark::internal::Benchmark* const LIMITED_BENCHMARK_NAME(LINE) = ::olvane::Declare(__VA_ARGS__)
// At namespace scope: `Declare`, whose result takes the benchmark's other settings.
#define LIMITED_BENCHMARK(...) LIMITED_BENCHMARK_AT(__LINE__, __VA_ARGS__)

// Whether the benchmarks run in their short form, as CI runs them; a benchmark may then do less of its work.
bool InShortForm();

// Reads and removes the arguments of the limits: "--short" for the short form, and "--time_room=F" for times by the
// wall clock that may read up to F times their limits on a busy machine; waits and work keep theirs. Sets the short
// form on the declared benchmarks. Gives false, having said why, on an argument it cannot read.
bool TakeLimitArguments(int& argc, char** argv);

// Runs the benchmarks that the filter picks, shown as the library's flags ask, and compares every figure that has a
// limit once all have run. Gives the exit status: not zero when a figure is over its limit, is missing, or a
// benchmark failed or declared no limits, each of which it names in a line of its own.
int RunAndCompare();

}  // namespace olvane
