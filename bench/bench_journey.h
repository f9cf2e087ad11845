#pragma once

#include <unistd.h>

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

// The whole client and its server, for a benchmark to derive from.
class BenchJourney : FreshRun, public JourneyTest {
 public:
  explicit BenchJourney(const std::string& scenario = "") : JourneyTest(scenario) {}

 private:
  void TestBody() override {}
};

}  // namespace olvane
