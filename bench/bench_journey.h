#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "base/per_run.h"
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
    slowFrames += milliseconds > BUDGET_MS;
    longest = std::max(longest, milliseconds);
  }

  int frames = 0;
  int slowFrames = 0;
  double longest = 0;
};

// The whole client and its server, for a benchmark to derive from.
class BenchJourney : FreshRun, public JourneyTest {
 public:
  explicit BenchJourney(const std::string& scenario = "") : JourneyTest(scenario) {}

 private:
  void TestBody() override {}
};

}  // namespace olvane
