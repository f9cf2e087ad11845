#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>

#include "base/per_run.h"
#include "platform/paths.h"
#include "tests/support/logged_errors.h"

namespace {

// Gives each test a run and an empty data folder of its own, and fails it on a logged error.
class FreshRun : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    olvane::Paths::SetData(dataFolder);
    olvane::BeginWatchingLog();
  }
  void OnTestEnd(const testing::TestInfo&) override {
    olvane::EndRun();
    olvane::EndWatchingLog();
    std::filesystem::remove_all(dataFolder);
  }

  const std::filesystem::path dataFolder =
      std::filesystem::temp_directory_path() / ("olvane-test-" + std::to_string(std::random_device()()));
};

}  // namespace

int main(int argc, char** argv) {
  setenv("TZ", "Asia/Tokyo", 1);
  tzset();
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
  return RUN_ALL_TESTS();
}
