/*
 * Checks that a player's holdings and missions are picked from tables that also hold rows of other
 * players, rows that name nothing and rows that are over. The fixture signs in player 1 and stops
 * the clock at noon.
 */
#include <gmock/gmock.h>

#include "base/sequences.h"
#include "base/wall_clock.h"
#include "model/missions/user_general_mission.h"
#include "model/user/user.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;

class UserHoldingsTest : public testing::Test {
 protected:
  UserHoldingsTest() { LoadTable("users", {{"id"}, {1}}); }

  // The clock is initialized from now, so now must be declared first.
  const DateTime now{2024, 6, 5, 12, 0, 0};
  ManualWallClock clock{now};
};

TEST_F(UserHoldingsTest, CountsOnlyThePlayersOwnItems) {
  LoadTable("items", {{"id", "unit"}, {31, "個"}, {41, "ギル"}});
  // The 9 of item 31 are another player's, so the player's own amount is 0.
  LoadTable("user_items", {{"id", "user_id", "item_id", "amount"}, {1, 2, 31, 9}, {2, 1, 41, 1200}});
  EXPECT_EQ(User::Me()->AmountWithUnit(Item::Types::Penny), "1,200ギル");
  EXPECT_EQ(User::Me()->AmountWithUnit(Item::Types::Jewel), "0個");
  // An item without a row has no unit, and the bare number is shown.
  EXPECT_EQ(User::Me()->AmountWithUnit(999), "0");
}

TEST_F(UserHoldingsTest, ListsNoMissionThatIsABingoPanelUnknownOrExpiresNow) {
  const Data later = Cell(now.AddSeconds(1));
  LoadTable("general_missions", {{"id", "category"}, {1, 1}, {2, 2}});
  // One row is kept. Row 2 is of the bingo category 2, row 3 expires at this very moment, and row
  // 4 names a mission without a row.
  LoadTable("user_general_missions", {{"id", "user_id", "general_mission_id", "expired_at"},
                                      {1, 1, 1, later},
                                      {2, 1, 2, later},
                                      {3, 1, 1, Cell(now)},
                                      {4, 1, 9, later}});
  EXPECT_THAT(Seq::Select(User::Me()->UserGeneralMissionsWithoutBingoMission(), &IModel::Id), ElementsAre(1));
}

}  // namespace
}  // namespace olvane
