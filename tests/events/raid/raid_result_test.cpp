#include <gtest/gtest.h>

#include "events/raid/battle/raid_event_battle_result_ctrl.h"

namespace olvane {
namespace {

TEST(RaidResult, TheNextThresholdOfALoopIsTheNextStepAboveTheLastOneTimeReward) {
  struct Case {
    bool isLoop, isReached;
    std::int64_t total, last, step, next;
  };
  const Case cases[] = {
      // A one-time reward names its own threshold.
      {false, false, 2300, 1000, 1500, 1500},
      {false, true, 2300, 1000, 1500, 1500},
      // 1,300 past the last one-time reward of 1,000: the step of 500 after 2,000 is 2,500, or 2,000 when reached now.
      {true, false, 2300, 1000, 500, 2500},
      {true, true, 2300, 1000, 500, 2000},
      // Exactly on a step.
      {true, false, 2000, 1000, 500, 2500},
      // Beyond 32 bits.
      {true, false, 5'000'000'001, 1000, 1'000'000'000, 5'000'001'000},
      // A loop without a step stays at the last reward.
      {true, false, 2300, 1000, 0, 1000},
  };
  for (const Case& one : cases) {
    EXPECT_EQ(RaidBattleRewardInfoCtrl::NextPoint(one.isLoop, one.isReached, one.total, one.last, one.step), one.next)
        << one.isLoop << one.isReached << " " << one.total << " " << one.last << " " << one.step;
  }
}

TEST(RaidResult, ThePlayersRankIsItsPlaceAmongTheParticipants) {
  const auto members = [](std::initializer_list<std::int64_t> ids) {
    std::vector<Rec<Raid::MemberData>> made;
    for (const std::int64_t id : ids) made.push_back(Raid::MemberData::Make([&](auto& member) { member.UserId = id; }));
    return made;
  };
  EXPECT_EQ(RaidEventBattleResultCtrl::RankOf({}, 1), 1);
  EXPECT_EQ(RaidEventBattleResultCtrl::RankOf(members({7}), 1), 1) << "alone, whoever the one is";
  EXPECT_EQ(RaidEventBattleResultCtrl::RankOf(members({7, 1, 9}), 1), 2);
  EXPECT_EQ(RaidEventBattleResultCtrl::RankOf(members({7, 9, 4, 3, 2, 1}), 1), 6) << "below the rows shown";
  EXPECT_EQ(RaidEventBattleResultCtrl::RankOf(members({7, 9}), 1), 0) << "not among them";
}

}  // namespace
}  // namespace olvane
