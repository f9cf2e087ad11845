/*
 * Checks the arithmetic that regains MP over time, from the current MP, the cap, the time of the
 * next point and the interval. No page is opened, as the function is called on the class itself.
 */
#include "events/dragon/map/dragon_battle_map_page.h"

#include "framework/times.h"
#include "tests/support/screen_test.h"
#include "tests/support/shorthands.h"

namespace olvane {
namespace {

class DragonMpRegainTest : public ScreenTest {
 protected:
  DragonMpRegainTest() {
    clock.Set(June(12, 12));
    Times::SetServerTime(June(12, 12));
  }
};

// The MP that the map and the preparation page count back between their requests, and where the next point lies after.
TEST_F(DragonMpRegainTest, CountsWholeIntervalsUpToTheCap) {
  const DateTime now = June(12, 12);
  struct Case {
    const char* name;
    int current, max;
    std::optional<DateTime> next;
    int interval;
    int gained;
    std::optional<DateTime> nextAfter;
  };
  // A due point counts 1, plus 1 for each whole interval since. At 150 seconds late that is 1 + 2
  // = 3, and the next time moves by 3 * 60 to 30 seconds ahead. The cap allows 2 of the points in
  // the third row, so its time moves by 120 and stays in the past.
  const Case cases[] = {
      {"a point just due", 10, 100, now.AddSeconds(-1), 60, 1, now.AddSeconds(59)},
      {"a point due and two more", 10, 100, now.AddSeconds(-150), 60, 3, now.AddSeconds(30)},
      {"stopped by the cap", 98, 100, now.AddSeconds(-600), 60, 2, now.AddSeconds(-480)},
      {"at the cap", 100, 100, now.AddSeconds(-600), 60, 0, now.AddSeconds(-600)},
      {"not yet due", 10, 100, now.AddSeconds(5), 60, 0, now.AddSeconds(5)},
      {"no time to count from", 10, 100, std::nullopt, 60, 0, std::nullopt},
      {"no interval", 10, 100, now.AddSeconds(-600), 0, 0, now.AddSeconds(-600)},
  };
  for (const Case& c : cases) {
    // Regained moves the time in place, so it gets a copy and the row stays as written.
    std::optional<DateTime> next = c.next;
    EXPECT_EQ(DragonBattleMapPage::Regained(c.current, c.max, next, c.interval), c.gained) << c.name;
    EXPECT_EQ(next, c.nextAfter) << c.name;
  }
}

}  // namespace
}  // namespace olvane
