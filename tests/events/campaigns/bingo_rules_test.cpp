/*
 * Checks two pure rules of the bingo popup against tables of cases: a panel's status and the time
 * left to a battle.
 */
#include <gtest/gtest.h>

#include "events/campaigns/home_bingo_mission_popup.h"

namespace olvane {
namespace {

using Bingo = HomeBingoMissionPopup;
using S = Bingo::PanelStatus;

TEST(BingoPanel, AListedPanelFlipsOnlyOnceItsMissionIsCleared) {
  // Being listed matters only for a cleared mission: it tells ClearNow from Cleared.
  const std::tuple<bool, bool, S> cases[] = {
      {false, false, S::NotClear}, {false, true, S::NotClear}, {true, true, S::ClearNow}, {true, false, S::Cleared}};
  for (const auto& [cleared, listed, status] : cases) {
    EXPECT_EQ(Bingo::PanelStatusOf(cleared, listed), status) << cleared << " " << listed;
  }
}

TEST(BingoPanel, TheBattleCountdownTakesAStartEarlierInTheDayAsTomorrows) {
  const DateTime now(2024, 6, 12, 10, 0, 0);
  // A start equal to now gives zero, not a day; one second earlier already wraps to 24 hours less
  // a second.
  const std::pair<DateTime, TimeSpan> cases[] = {
      {DateTime(2024, 6, 12, 12, 0, 0), TimeSpan::FromHours(2)},
      {DateTime(2024, 6, 12, 10, 0, 0), TimeSpan::Zero()},
      {DateTime(2024, 6, 12, 9, 59, 59), TimeSpan::FromHours(24) - TimeSpan::FromSeconds(1)},
      {DateTime(2024, 6, 12, 9, 0, 0), TimeSpan::FromHours(23)},
  };
  for (const auto& [start, left] : cases) {
    EXPECT_EQ(Bingo::TimeToBattle(start, now), left) << start.ToString("HH:mm:ss");
  }
}

}  // namespace
}  // namespace olvane
