#include "bench/limits.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "tests/support/frame_waits.h"

namespace olvane {
namespace {

using Run = benchmark::BenchmarkReporter::Run;

struct Declaration {
  std::string name;
  std::vector<Limit> limits;
  ShortForm shortForm;
  benchmark::internal::Benchmark* benchmark;
};

struct Options {
  bool isShort = false;
  double timeRoom = 1;
  std::string format = "console";
  bool isTabular = false;
};

// Filled while the program starts, read once main runs.
std::vector<Declaration>& Declarations() {
  static std::vector<Declaration> declarations;
  return declarations;
}

// What the watch on the frames' waits has found in the benchmark that runs now.
constexpr std::string_view FAULTY_FRAMES = "frames_waiting_too_long";

int& FaultyFrames() {
  static int faulty = 0;
  return faulty;
}

Options& Chosen() {
  static Options options;
  return options;
}

double Milliseconds(double time, benchmark::TimeUnit unit) {
  switch (unit) {
    case benchmark::kNanosecond: return time / 1e6;
    case benchmark::kMicrosecond: return time / 1e3;
    case benchmark::kMillisecond: return time;
    case benchmark::kSecond: return time * 1e3;
  }
  return time;
}

std::optional<double> FigureOf(const Run& run, const std::string& figure) {
  if (figure == "cpu_ms") return Milliseconds(run.GetAdjustedCPUTime(), run.time_unit);
  if (figure == "wall_ms") return Milliseconds(run.GetAdjustedRealTime(), run.time_unit);
  const auto counter = run.counters.find(figure);
  if (counter == run.counters.end()) return std::nullopt;
  return counter->second.value;
}

// A benchmark with arguments runs once for each; its instances are told apart by them.
std::string ArgumentsOf(const Run& run) { return run.run_name.args.empty() ? "" : "/" + run.run_name.args; }

// What the repetitions of one instance read, as the limit sees it: the best of its times, as a slow spell only ever
// adds to a time, the least of its peaks, and the worst of its counts, which a fault makes in every repetition alike.
// A drift, which other work moves either way, reads as its median, and so does work: a busy machine hardly lifts it,
// while a wait spun through loses its core to other work in some repetitions and reads shorter there.
std::optional<double> Reading(const std::vector<Run>& repetitions, const Limit& limit) {
  std::optional<double> reading;
  std::vector<double> values;
  for (const Run& run : repetitions) {
    const std::optional<double> value = FigureOf(run, limit.figure);
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (!reading) reading = value;
    reading = limit.kind == Limit::Kind::COUNT ? std::max(*reading, *value) : std::min(*reading, *value);
  }
  if ((limit.kind == Limit::Kind::DRIFT || limit.kind == Limit::Kind::WORK) && !values.empty()) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
  }
  return reading;
}

std::string Shown(double value) { return fmt::format("{:.6g}", value); }

class LimitsReporter : public benchmark::BenchmarkReporter {
 public:
  explicit LimitsReporter(std::unique_ptr<BenchmarkReporter> shown) : shown(std::move(shown)) {}

  bool ReportContext(const Context& context) override { return shown->ReportContext(context); }

  void ReportRuns(const std::vector<Run>& report) override {
    for (const Run& run : report) {
      if (run.run_type != Run::RT_Iteration) continue;
      const std::string instance = run.run_name.function_name + ArgumentsOf(run);
      if (run.error_occurred) {
        errors.push_back(fmt::format("{}: failed: {}", instance, run.error_message));
        failed.insert(instance);
      }
      if (!runs.contains(instance)) order.push_back(instance);
      runs[instance].push_back(run);
    }
    shown->ReportRuns(report);
  }

  void Finalize() override { shown->Finalize(); }

  // Each figure against its limit, over every run of it so far; gives the lines of those that are over it.
  std::vector<std::string> Compare() {
    std::vector<std::string> lines = errors;
    slowOnly.clear();
    compared = 0;
    for (const std::string& instance : order) {
      const std::vector<Run>& repetitions = runs.at(instance);
      const Run& first = repetitions.front();
      const auto declared = std::ranges::find(Declarations(), first.run_name.function_name, &Declaration::name);
      if (declared == Declarations().end()) {
        lines.push_back(fmt::format("{}: declares no limits; declare it with Declare in bench/limits.h", instance));
        continue;
      }
      bool isOver = false, isOverOnlyInTime = true;
      for (const Limit& limit : declared->limits) {
        std::optional<std::string> over = CompareOne(instance, ArgumentsOf(first), repetitions, limit);
        if (!over) continue;
        lines.push_back(std::move(*over));
        isOver = true;
        isOverOnlyInTime = isOverOnlyInTime && limit.kind != Limit::Kind::COUNT && limit.kind != Limit::Kind::PEAK &&
                           limit.kind != Limit::Kind::DRIFT && limit.timesOf.empty();
      }
      if (isOver && isOverOnlyInTime && !failed.contains(instance)) slowOnly.push_back(instance);
    }
    return lines;
  }

  // Of the last comparison, the instances over a limit only by a time or a wait of their own, and over none
  // otherwise: a slow spell of the machine may have made them so, and a run of them again may read within.
  const std::vector<std::string>& OverOnlyInTime() const { return slowOnly; }

  std::size_t Compared() const { return compared; }

 private:
  std::optional<std::string> CompareOne(const std::string& instance, const std::string& arguments,
                                        const std::vector<Run>& repetitions, const Limit& limit) {
    const std::optional<double> reading = Reading(repetitions, limit);
    if (!reading) return fmt::format("{}: reports no figure {}", instance, limit.figure);
    double most = limit.most;
    std::string what = Shown(limit.most);
    if (!limit.timesOf.empty()) {
      const auto other = runs.find(limit.timesOf + arguments);
      const std::optional<double> base = other == runs.end() ? std::nullopt : Reading(other->second, limit);
      if (!base) {
        return fmt::format("{}: {} is limited by {} of {}, which did not run", instance, limit.figure, limit.figure,
                           limit.timesOf + arguments);
      }
      most *= *base;
      what = fmt::format("{} × {} of {}", Shown(limit.most), Shown(*base), limit.timesOf + arguments);
    }
    const bool hasRoom = limit.kind == Limit::Kind::TIME && Chosen().timeRoom != 1;
    if (hasRoom) {
      most *= Chosen().timeRoom;
      what += fmt::format(", × {} for a busy machine", Shown(Chosen().timeRoom));
    }
    ++compared;
    if (*reading <= most) return std::nullopt;
    return fmt::format("{}: {} = {} is over its limit of {} ({})", instance, limit.figure, Shown(*reading), Shown(most),
                       what);
  }

  std::unique_ptr<BenchmarkReporter> shown;
  std::vector<std::string> order;
  std::map<std::string, std::vector<Run>> runs;
  std::vector<std::string> errors;
  std::set<std::string> failed;
  std::vector<std::string> slowOnly;
  std::size_t compared = 0;
};

std::unique_ptr<benchmark::BenchmarkReporter> ShownAsAsked() {
  if (Chosen().format == "json") return std::make_unique<benchmark::JSONReporter>();
  if (Chosen().format == "csv") return std::make_unique<benchmark::CSVReporter>();
  int options = isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color : benchmark::ConsoleReporter::OO_None;
  if (Chosen().isTabular) options |= benchmark::ConsoleReporter::OO_Tabular;
  return std::make_unique<benchmark::ConsoleReporter>(static_cast<benchmark::ConsoleReporter::OutputOptions>(options));
}

}  // namespace

Limit TimeLimit(std::string figure, double milliseconds) {
  return {.figure = std::move(figure), .most = milliseconds, .kind = Limit::Kind::TIME};
}

Limit WaitLimit(std::string figure, double milliseconds) {
  return {.figure = std::move(figure), .most = milliseconds, .kind = Limit::Kind::WAIT};
}

Limit WorkLimit(std::string figure, double milliseconds) {
  return {.figure = std::move(figure), .most = milliseconds, .kind = Limit::Kind::WORK};
}

std::vector<Limit> WarmFrameLimits(double milliseconds) {
  return WithPacedFrames({WorkLimit("worst_warm_ms", milliseconds), TimeLimit("worst_warm_wall_ms", milliseconds),
                          WaitLimit("worst_warm_wait_ms", milliseconds)},
                         milliseconds);
}

std::vector<Limit> WithPacedFrames(std::vector<Limit> limits, double milliseconds) {
  std::ranges::move(PacedFrameLimits(milliseconds), std::back_inserter(limits));
  return limits;
}

std::vector<Limit> PacedFrameLimits(double milliseconds) {
  return {WorkLimit("paced_worst_ms", milliseconds), TimeLimit("paced_worst_wall_ms", milliseconds),
          WaitLimit("paced_worst_wait_ms", milliseconds)};
}

Limit CountLimit(std::string figure, double most) {
  return {.figure = std::move(figure), .most = most, .kind = Limit::Kind::COUNT};
}

Limit PeakLimit(std::string figure, double most) {
  return {.figure = std::move(figure), .most = most, .kind = Limit::Kind::PEAK};
}

Limit DriftLimit(std::string figure, double most) {
  return {.figure = std::move(figure), .most = most, .kind = Limit::Kind::DRIFT};
}

Limit TimesLimit(std::string figure, double times, std::string benchmark) {
  return {.figure = std::move(figure), .most = times, .kind = Limit::Kind::TIME, .timesOf = std::move(benchmark)};
}

benchmark::internal::Benchmark* Declare(const char* name, std::function<void(benchmark::State&)> run,
                                        std::vector<Limit> limits, ShortForm shortForm) {
  // The frames that a benchmark's journeys step are held to what they wait as a test's are, on every screen and in
  // every repetition: a sleep in each frame of a screen, or a long one in a single frame (the first opening of a
  // screen, which the least of the repetitions and the warm frames would leave out), is the player's to wait through.
  // A screen opened again and again is judged by all its frames, as a visit is shorter than a stay that is judged.
  FrameWaits::JudgeEachScreenAsOne();
  FrameWaits::JudgeWorkToo();
  FrameWaits::ReportTo([](const std::string& fault) {
    std::fprintf(stderr, "%s\n", fault.c_str());
    ++FaultyFrames();
  });
  if (!limits.empty()) limits.push_back(CountLimit(std::string(FAULTY_FRAMES), 0));
  benchmark::internal::Benchmark* registered =
      benchmark::RegisterBenchmark(name, [run = std::move(run)](benchmark::State& state) {
        FaultyFrames() = 0;
        run(state);
        state.counters[std::string(FAULTY_FRAMES)] = FaultyFrames();
      });
  Declarations().push_back({name, std::move(limits), shortForm, registered});
  return registered;
}

bool InShortForm() { return Chosen().isShort; }

bool TakeLimitArguments(int& argc, char** argv) {
  constexpr std::string_view SHORT = "--short", ROOM = "--time_room=", FORMAT = "--benchmark_format=",
                             TABULAR = "--benchmark_counters_tabular=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == SHORT) {
      Chosen().isShort = true;
      continue;
    }
    if (argument.starts_with(ROOM)) {
      const std::string_view value = argument.substr(ROOM.size());
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), Chosen().timeRoom);
      if (error != std::errc() || end != value.data() + value.size() || !(Chosen().timeRoom >= 1)) {
        std::fprintf(stderr, "%s needs a number of at least 1\n", argv[i]);
        return false;
      }
      continue;
    }
    // The library reads these too; the limits show what they ask for.
    if (argument.starts_with(FORMAT)) Chosen().format = argument.substr(FORMAT.size());
    if (argument.starts_with(TABULAR)) Chosen().isTabular = argument.substr(TABULAR.size()) == "true";
    argv[kept++] = argv[i];
  }
  argc = kept;
  argv[argc] = nullptr;
  if (!Chosen().isShort) return true;
  for (const Declaration& declaration : Declarations()) {
    if (declaration.shortForm.iterations > 0) declaration.benchmark->Iterations(declaration.shortForm.iterations);
    if (declaration.shortForm.repetitions > 0) declaration.benchmark->Repetitions(declaration.shortForm.repetitions);
  }
  return true;
}

namespace {

// A pattern of the library's filter that picks these instances and no other.
std::string Picking(const std::vector<std::string>& instances) {
  std::string pattern = "^(";
  for (const std::string& instance : instances) {
    if (&instance != &instances.front()) pattern += '|';
    for (const char c : instance) {
      if (std::string_view(".[]()*+?^$|{}\\").find(c) != std::string_view::npos) pattern += '\\';
      pattern += c;
    }
  }
  return pattern + ")(/|$)";
}

}  // namespace

int RunAndCompare() {
  // How many more times an instance over a limit by its times alone runs: a wait or a time of the game's own is there
  // in every run, while a slow spell of a loaded machine (a core taken from a thread the frame waits for) falls on one.
  constexpr int RUNS_AGAIN = 2;
  LimitsReporter reporter(ShownAsAsked());
  const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
  std::vector<std::string> failures = reporter.Compare();
  for (int again = 0; again < RUNS_AGAIN && !reporter.OverOnlyInTime().empty(); ++again) {
    const std::vector<std::string> slow = reporter.OverOnlyInTime();
    for (const std::string& instance : slow) {
      std::fprintf(stderr, "%s read over a limit of time; it runs again, and its least reading counts\n",
                   instance.c_str());
    }
    benchmark::RunSpecifiedBenchmarks(&reporter, Picking(slow));
    failures = reporter.Compare();
  }
  if (ran == 0) failures.push_back("no benchmark matches the filter " + benchmark::GetBenchmarkFilter());
  for (const std::string& failure : failures) std::fprintf(stderr, "FAILED %s\n", failure.c_str());
  if (failures.empty()) std::fprintf(stderr, "Every figure within its limit (%zu compared)\n", reporter.Compared());
  return failures.empty() ? 0 : 1;
}

}  // namespace olvane
