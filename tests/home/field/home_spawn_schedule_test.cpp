/*
 * Checks how reserves turn into births under two caps, the field's and the partition's. The
 * fixture starts from an ended run, a fixed seed and a clock that stands still; the tests then
 * fill partitions, add or appoint reserves, and see what TakeDue returns and what it leaves
 * behind.
 */
#include "home/field/home_spawn_schedule.h"

#include <gtest/gtest.h>

#include "base/per_run.h"
#include "base/random.h"
#include "base/wall_clock.h"
#include "model/home/slime.h"
#include "model/home/slime_prefs.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

constexpr int FIELD_CAP = 6;
constexpr int PARTITION_CAP = 2;

class HomeSpawnScheduleTest : public testing::Test {
 protected:
  HomeSpawnScheduleTest() {
    EndRun();
    Random::Seed(7);
    LoadTable("slimes", {{"id", "slime_group_id"}, {1, 1}});
    LoadTable("home_settings", {{"id", "max_slime_count", "max_slime_count_area", "slime_appoint_short_weight",
                                 "slime_appoint_short_min", "slime_appoint_short_max"},
                                {1, FIELD_CAP, PARTITION_CAP, 1, 30, 30}});
  }

  static void Fill(int partitionId, int count) {
    for (int i = 0; i < count; ++i) SlimePrefs::AddSlime(Slime::Find(1), partitionId);
  }

  // Being a member, the clock is set before the constructor's body runs. No test moves it, so a
  // reserve of 60 stays in the future and one of -1 is due at once.
  ManualWallClock clock{DateTime(2024, 6, 12)};
};

// A due slime goes only where there is room, spends its reserve, and waits while none is due.
TEST_F(HomeSpawnScheduleTest, ADueSlimeIsBornOnlyInAPartitionWithRoom) {
  EXPECT_EQ(HomeSpawnSchedule::TakeDue(), std::nullopt) << "no reserve";
  SlimePrefs::AddReserve(60);
  EXPECT_EQ(HomeSpawnSchedule::TakeDue(), std::nullopt) << "not due yet";
  EXPECT_EQ(SlimePrefs::Reserves().size(), 1u);

  Fill(0, PARTITION_CAP);
  Fill(1, PARTITION_CAP);
  Fill(3, 1);
  // TakeDue only names a partition and adds no slime, so the field stays at 5 of 6 through all the
  // rounds; many rounds give the random choice the chance to hit a full partition.
  for (int birth = 0; birth < 20; ++birth) {
    SlimePrefs::AddReserve(-1);
    const std::optional<int> partitionId = HomeSpawnSchedule::TakeDue();
    ASSERT_TRUE(partitionId.has_value());
    EXPECT_TRUE(*partitionId == 2 || *partitionId == 3) << "partition " << *partitionId << " is at its cap";
  }
  EXPECT_EQ(SlimePrefs::Reserves().size(), 1u) << "each birth spends the earliest reserve, and the later one waits";
}

TEST_F(HomeSpawnScheduleTest, AFullFieldDropsItsReservesAndAppointingStopsAtTheCap) {
  // Four reserves and one slime make 5, so the next appointment reaches the cap of 6 and the one
  // after adds nothing: 5 reserves remain.
  for (int i = 0; i < FIELD_CAP - 2; ++i) HomeSpawnSchedule::Appoint();
  Fill(2, 1);
  HomeSpawnSchedule::Appoint();
  HomeSpawnSchedule::Appoint();
  EXPECT_EQ(SlimePrefs::Reserves().size(), static_cast<size_t>(FIELD_CAP - 1)) << "reserves and slimes reach the cap";

  // With the slime already in partition 2 this makes 1 + 2 + 2 + 1 = 6, the field's cap.
  Fill(0, PARTITION_CAP);
  Fill(1, PARTITION_CAP);
  Fill(3, 1);
  EXPECT_EQ(HomeSpawnSchedule::TakeDue(), std::nullopt);
  EXPECT_TRUE(SlimePrefs::Reserves().empty()) << "a full field keeps no reserve";
}

}  // namespace
}  // namespace olvane
