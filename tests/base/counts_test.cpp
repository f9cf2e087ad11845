/*
 * Checks that a count is clamped between zero and a given cap, and that going over the cap is
 * logged as a warning once for each label.
 */
#include "base/counts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log.h"

namespace olvane {
namespace {

TEST(CappedCount, HoldsACountBetweenNothingAndTheMostAndSaysSoOnce) {
  std::vector<std::string> warnings;
  const Log::Sink before = Log::SetSink([&](Log::Level level, std::string_view text) {
    if (level == Log::Level::Warning) warnings.emplace_back(text);
  });
  const struct {
    std::int64_t count;
    int shown;
  } cases[] = {{0, 0}, {7, 7}, {100, 100}, {-3, 0}, {101, 100}, {50000, 100}, {INT64_C(1) << 40, 100}};
  for (const auto& one : cases) EXPECT_EQ(CappedCount(one.count, 100, "Places"), one.shown) << one.count;
  EXPECT_EQ(CappedCount(1000, 10, "Rows"), 10);
  // The sink writes into a local vector by reference, so the earlier one has to be back before
  // that vector goes away.
  Log::SetSink(before);
  EXPECT_EQ(warnings, (std::vector<std::string>{"Places: 101 asked for, 100 shown", "Rows: 1000 asked for, 10 shown"}));
}

}  // namespace
}  // namespace olvane
