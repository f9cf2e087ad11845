/*
 * Tests that the footer's gacha button follows the gachas table and the clock: the collabo gacha
 * comes before the anniversary one, and the plain icon returns when none is left.
 */
#include "framework/times.h"
#include "tests/support/journey_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using FooterGachaJourney = JourneyTest;

TEST_F(FooterGachaJourney, AFeaturedGachaChangesTheIconUntilItEnds) {
  StartGame();
  const DateTime now = Times::Now();
  LoadTable("gachas", {{"id", "has_collabo", "has_anniversary", "start_at", "end_at"},
                       {1, false, true, Cell(now.AddDays(-1)), Cell(DateTime(2024, 6, 30, 14, 59))},
                       {2, true, false, Cell(now.AddDays(-1)), Cell(DateTime(2024, 6, 12, 10, 5))}});
  // The minutes go without a leading zero, as the hours do.
  player.Sees("buttonCollaboGachaIcon")
      .Sees("6/12")
      .Sees("10:5まで")
      .DoesNotSee("10:05まで")
      .Shot("chrome/collabo_gacha");

  // The hour must carry the clock past 10:05, the end of gacha 2; gacha 1 runs on to 6/30 and
  // takes over.
  SkipTime(TimeSpan::FromHours(1));
  player.Sees("buttonAnniversaryGachaIcon").DoesNotSee("buttonCollaboGachaIcon").Sees("6/30");
  LoadTable("gachas", {{"id"}});
  player.Sees("buttonGachaIcon").DoesNotSee("gachaBalloonRoot");
}

}  // namespace

}  // namespace olvane
