#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "base/per_run.h"
#include "tests/support/logged_errors.h"

namespace {

// Gives each test a run of its own, and fails it on a logged error.
class FreshRun : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { olvane::BeginWatchingLog(); }
  void OnTestEnd(const testing::TestInfo&) override {
    olvane::EndRun();
    olvane::EndWatchingLog();
  }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("TZ", "Asia/Tokyo", 1);
  tzset();
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
  return RUN_ALL_TESTS();
}
