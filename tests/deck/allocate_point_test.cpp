/*
 * Checks how cost points are split automatically over the kinds of AllocatePoint, and which
 * ceilings a reset falls back on when the player has no units.
 */
#include "deck/cost/allocate_point.h"

#include "base/sequences.h"
#include "tests/support/road_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using AllocatePointTest = RoadTest;
using Kind = AllocatePoint::ALLOCATE_TYPE;

TEST_F(AllocatePointTest, TheAutomaticSplitGivesTheOddPointToTheLowerCeiling) {
  const struct {
    int points;
    int orbCeiling;
    // The split stands in the order of EnumValues. One point goes to the first kind while the orb
    // ceiling is level with the skill ceiling of 30, and to the last kind once the orb ceiling is
    // 31.
    std::vector<int> split;
  } cases[] = {{1, 30, {1, 0, 0, 0}}, {1, 31, {0, 0, 0, 1}}, {6, 30, {3, 1, 0, 2}}, {10, 31, {4, 2, 0, 4}}};
  for (const auto& [points, orbCeiling, split] : cases) {
    server.Me().Set({{"up_cost", points}, {"max_deck_cost", orbCeiling}, {"max_skill_cost", 30}});
    SignIn();
    AllocatePoint point;
    point.SetCostAuto();
    EXPECT_EQ(Seq::Select(EnumValues<Kind>(), [&](Kind kind) { return point.GetCost(kind); }), split) << points;
  }
}

TEST_F(AllocatePointTest, AResetFallsBackOnTheInitialCeilingWithoutUnits) {
  SignIn();
  LoadTable("user_cards", {{"id"}});
  LoadTable("user_beasts", {{"id"}});
  EXPECT_EQ(AllocatePoint::GetCostAfterReset(Kind::ORB), 60);
  EXPECT_EQ(AllocatePoint::GetCostAfterResetWithDiff(Kind::BEAST), "[ff787c]30(-30)[-]");
}

}  // namespace
}  // namespace olvane
