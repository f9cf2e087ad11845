#include <gmock/gmock.h>

#include "platform/notifications.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t NOW = 1'718'154'000, DAY = 24 * 60 * 60;

// A new run of the game, which finds what the last one planned.
Notifications& Reopened() {
  Notifications::Use(nullptr);
  return Notifications::Current();
}

TEST(DesktopNotifications, PlansOutliveTheRunAndAreShownOnceWhenDue) {
  Notifications::Current().Schedule({1, NOW + 60, "MPが全回復したよ♪ 100% & more"});
  Notifications::Current().Schedule({2, NOW + 120, "a daily one", true});
  Notifications::Current().Schedule({3, NOW + 30, "withdrawn"});
  Notifications::Current().Cancel(3);
  Notifications::Current().Schedule({2, NOW + 90, "replaced", true});

  Notifications& device = Reopened();
  EXPECT_THAT(device.TakeDue(NOW + 59), IsEmpty());
  EXPECT_THAT(device.TakeDue(NOW + 100), ElementsAre("MPが全回復したよ♪ 100% & more", "replaced"));
  EXPECT_THAT(device.TakeDue(NOW + 100), IsEmpty());

  // The daily one comes back the next day; one that fell due long ago, while the game was closed, is dropped unseen.
  ASSERT_EQ(Reopened().Pending().size(), 1u);
  EXPECT_EQ(Notifications::Current().Pending().front().fireAt, NOW + 90 + DAY);
  Notifications::Current().Schedule({4, NOW + 200, "stale"});
  EXPECT_THAT(Notifications::Current().TakeDue(NOW + 90 + DAY + 30), ElementsAre("replaced"));
  EXPECT_EQ(Notifications::Current().Pending().front().fireAt, NOW + 90 + 2 * DAY);

  Notifications::Current().DeleteAllPast(NOW + 90 + 5 * DAY);
  EXPECT_EQ(Reopened().Pending().front().fireAt, NOW + 90 + 6 * DAY);
}

}  // namespace
}  // namespace olvane
