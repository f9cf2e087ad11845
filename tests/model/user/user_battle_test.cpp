/*
 * Follows one stored battle through the day and checks at which second its states change. The
 * schedules and the user's row are loaded once; the loop then moves the server time and reads the
 * user afresh, so the answers come from comparing the same stored times with a new now.
 */
#include <gtest/gtest.h>

#include "base/wall_clock.h"
#include "framework/times.h"
#include "model/user/user.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

DateTime At(int hour, int minute, int second = 0) { return {2024, 6, 5, hour, minute, second}; }

TEST(UserBattleTest, FollowsAMatchFromJoinClosingToItsLossTime) {
  const ManualWallClock clock(At(0, 0));
  // Joining closes 600 seconds before the start, so at 11:50:00 sharp.
  LoadTable("global_settings", {{"id", "guild_battle_pre_seconds"}, {1, 600}});
  LoadTable("guild_battle_schedules", {{"id", "start_at_time", "end_at_time"},
                                       {1, Cell(At(12, 0)), Cell(At(12, 30))},
                                       {2, Cell(At(19, 0)), Cell(At(19, 30))}});
  // The user's battle is that of noon, with 60 seconds of loss time after its end.
  LoadTable("users", {{"id", "battle_start_at", "battle_end_at", "battle_loss_time"},
                      {1, Cell(At(12, 0)), Cell(At(12, 30)), 60}});

  struct Case {
    DateTime now;
    bool inBattle, withoutLossTime, lastMinute, joinLocked;
    int startHour;
  };
  // The loss time includes its last second: 12:31:00 is still in battle and 12:31:01 is not. The
  // last minute begins at 12:29 and lasts through the loss time. At 19:00 the stored battle is
  // still that of noon, so the player is in none.
  for (const Case& expected : {
           Case{At(11, 49, 59), false, false, false, false, 12},
           Case{At(11, 50), false, false, false, true, 12},
           Case{At(12, 29), true, true, true, true, 12},
           Case{At(12, 31), true, false, true, true, 12},
           Case{At(12, 31, 1), false, false, false, false, 19},
           Case{At(19, 0), false, false, false, false, 12},
       }) {
    SCOPED_TRACE(expected.now.ToString());
    Times::SetServerTime(expected.now);
    const Rec<User> me = User::Me();
    EXPECT_EQ(me->InBattle(), expected.inBattle);
    EXPECT_EQ(me->InBattleWithoutLossTime(), expected.withoutLossTime);
    EXPECT_EQ(me->InBattleLastOneMinute(), expected.lastMinute);
    EXPECT_EQ(me->IsJoinLocked(), expected.joinLocked);
    EXPECT_EQ(me->BattleStartAtWithNext(), At(expected.startHour, 0));
    // The end leaves out the loss time, even while it is running.
    EXPECT_EQ(me->BattleEndAtWithoutLossTime(), At(expected.startHour, 30));
  }
}

}  // namespace
}  // namespace olvane
