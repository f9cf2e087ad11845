#include <gmock/gmock.h>

#include "framework/times.h"
#include "guildbattle/king/hero_ctrl.h"

namespace olvane {
namespace {

// The hero's wait reads 0:00 only as the call comes: its last second reads 0:01, as the AP's and the scout's counts do.
TEST(HeroWait, ReadsZeroOnlyAsTheCallComes) {
  const DateTime now = Times::Now();
  const struct {
    double secondsLeft;
    const char* shown;
  } cases[] = {{95, "1:35"}, {94.2, "1:35"}, {60, "1:00"}, {59.5, "1:00"}, {1, "0:01"}, {0.4, "0:01"}};
  for (const auto& each : cases) {
    const std::optional<HeroCtrl::Wait> wait = HeroCtrl::WaitFor(now.AddSeconds(each.secondsLeft), now);
    ASSERT_TRUE(wait) << each.secondsLeft;
    EXPECT_FALSE(wait->afterTheBattle);
    EXPECT_EQ(wait->left, each.shown) << each.secondsLeft;
  }
  EXPECT_FALSE(HeroCtrl::WaitFor(now, now)) << "a call that has come is no wait";
  EXPECT_FALSE(HeroCtrl::WaitFor(std::nullopt, now));
}

}  // namespace
}  // namespace olvane
