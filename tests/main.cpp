#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <random>

#include "base/per_run.h"
#include "engine/scene/clock.h"
#include "platform/paths.h"
#include "tests/support/logged_errors.h"
#include "tests/support/server_process.h"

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

// Each journey is a process of its own, so what ASan spends on starting and on remembering freed memory adds up.
extern "C" const char* __asan_default_options() {
  return "detect_odr_violation=0:quarantine_size_mb=64:malloc_context_size=12";
}

int main(int argc, char** argv) {
  if (const std::optional<int> served = olvane::ServeApartIfAsked(argc, argv)) return *served;
  setenv("TZ", "Asia/Tokyo", 1);
  tzset();
  // A frame takes up as many pieces of a long piece of work as a quiet machine would, however busy this one is, so
  // that the same taps play the same frames again.
  olvane::Clock::CountWorkInPieces(0.001);
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
  return RUN_ALL_TESTS();
}
