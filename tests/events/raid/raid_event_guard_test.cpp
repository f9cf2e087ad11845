/*
 * Runs the raid event guard in a started game, first with an event whose term spans the present,
 * then with none.
 */
#include "events/raid/raid_event_guard.h"

#include "framework/times.h"
#include "home/screens.h"
#include "tests/support/journey_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using RaidEventGuardJourney = JourneyTest;

TEST_F(RaidEventGuardJourney, TheNoticeComesOnlyAfterTheEnd) {
  StartGame();
  bool left = false;
  const DateTime now = Times::Now();
  LoadTable("raid_events", {{"id", "term_from", "term_to"}, {1, Cell(now.AddDays(-1)), Cell(now.AddDays(1))}});
  RaidEventGuard::GoHomeWhenNotOpened([&] { left = true; });
  EXPECT_FALSE(left);

  // Only the column names are loaded, so no event is left to be open.
  LoadTable("raid_events", {{"id"}});
  RaidEventGuard::GoHomeWhenNotOpenedShowDialog([&] { left = true; });
  player.Sees("イベントは終了しました");
  // Showing the notice must not call back yet; closing it does.
  EXPECT_FALSE(left);
  player.Tap("閉じる");
  WaitForPage<HomeQuestPage>();
  EXPECT_TRUE(left);
}

}  // namespace
}  // namespace olvane
