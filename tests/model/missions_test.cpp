/*
 * Checks how login reward sheets, missions and general missions answer from small tables, above
 * all where a row is missing, a number is unknown or a range ends. Each test loads master rows and
 * the player's rows that point to them by id, then asks the models, which join the two. Loading a
 * table again replaces its rows, so a test can run several cases in turn.
 */
#include <gmock/gmock.h>

#include "base/enum.h"
#include "framework/times.h"
#include "model/login/login_reward_item.h"
#include "model/login/user_login_reward.h"
#include "model/missions/general_mission.h"
#include "model/missions/mission.h"
#include "model/missions/user_general_mission.h"
#include "model/missions/user_mission.h"
#include "model/missions/user_mission_reward.h"
#include "tests/support/json_data.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

TEST(LoginRewardTest, ASheetCyclesThroughItsDays) {
  LoadTable("login_rewards", {{"id"}, {1}});
  // Items 11 to 13 are the three days of sheet 1, with 13 as their milestone. Item 21 is the
  // single day of sheet 2, which has no row in login_rewards.
  LoadTable("login_reward_items", {{"id", "login_reward_id", "counter", "milestone_login_reward_item_id"},
                                   {11, 1, 1, 13},
                                   {12, 1, 2, 13},
                                   {13, 1, 3, nullptr},
                                   {21, 2, 1, nullptr}});
  // The counter wraps at the sheet's length, so 0 on a sheet of three days picks the item whose
  // counter is 3.
  const auto last = JsonData(R"({"login_reward_id": 1, "counter": 0})").As<UserLoginReward>()->CurrentLoginRewardItem();
  EXPECT_EQ(last->Id, 13);
  EXPECT_TRUE(last->IsMilestoneLoginRewardItem());
  EXPECT_EQ(last->TotalCount(), 3);
  EXPECT_EQ(last->NextLoginRewardItem(true)->Id, 11);
  EXPECT_FALSE(last->NextLoginRewardItem(false));
  EXPECT_EQ(LoginRewardItem::Find(11)->NextLoginRewardItem(false)->NextMilestoneLoginRewardItem(), last);
  // Item 21 would match this sheet and counter, but without the sheet's own row there is no
  // current item.
  EXPECT_FALSE(JsonData(R"({"login_reward_id": 2, "counter": 1})").As<UserLoginReward>()->CurrentLoginRewardItem());
  // A sheet of one day ends on it, and comes round to it again.
  EXPECT_TRUE(LoginRewardItem::Find(21)->IsLast());
  EXPECT_FALSE(LoginRewardItem::Find(21)->NextLoginRewardItem(false));
  EXPECT_EQ(LoginRewardItem::Find(21)->NextLoginRewardItem(true)->Id, 21);
}

TEST(MissionTest, ARewardCountsAsAcceptedOnceBothRowsAreGone) {
  LoadTable("user_missions", {{"id", "mission_id"}, {1, 10}});
  // The row marked as deleted still keeps mission 20 from counting as accepted, though the search
  // by user leaves it out. Mission 30 has a row in neither table.
  LoadTable("user_mission_rewards", {{"id", "user_id", "mission_id", "deleted_at"}, {1, 1, 20, 1000}});
  EXPECT_FALSE(UserMissionReward::IsUserMissionRewardAccepted(10));
  EXPECT_FALSE(UserMissionReward::IsUserMissionRewardAccepted(20));
  EXPECT_TRUE(UserMissionReward::IsUserMissionRewardAccepted(30));
  EXPECT_TRUE(UserMissionReward::FindByUserId(1).empty());
}

TEST(MissionTest, SkipsMissionsThatAreUnknownOrHaveStarted) {
  const DateTime now(2024, 6, 12);
  Times::SetServerTime(now);
  LoadTable("users", {{"id"}, {1}});
  LoadTable("missions", {{"id", "category", "start_at"},
                         {1, 1, nullptr},
                         {2, 0, Cell(now)},
                         {3, 0, Cell(now.AddDays(2))},
                         {4, 0, Cell(now.AddDays(1))}});
  LoadTable("user_missions", {{"id", "user_id", "mission_id"}, {1, 1, 1}, {2, 1, 2}, {3, 1, 99}});
  // Mission 2 starts exactly now and so has already started. Of the two still to come, the earlier
  // wins although its row stands last.
  EXPECT_EQ(Mission::NextMissionDateTime(), now.AddDays(1));
  // User mission 3 points to mission 99, which has no master row and is skipped. Missions 1 and 2
  // differ in category, and just one of them is a rookie mission.
  EXPECT_EQ(UserMission::MyRookieMissions().size(), 1u);
}

TEST(MissionTest, TheBingoBoardsRewardsAreThoseOfItsIdRangeEndsIncluded) {
  // The footer's mission badge counts these among the rewards that wait.
  const struct {
    std::int64_t missionId;
    bool isBingo;
  } cases[] = {{199'999, false}, {200'000, true}, {250'000, true}, {299'999, true}, {300'000, false}, {10, false}};
  for (const auto& each : cases) {
    LoadTable("user_mission_rewards", {{"id", "user_id", "mission_id"}, {1, 1, each.missionId}});
    EXPECT_EQ(UserMissionReward::Find(1)->IsBingo(), each.isBingo) << each.missionId;
  }
}

TEST(GeneralMissionTest, UnknownNumbersNameNoKindCategoryOrTerm) {
  LoadTable("general_missions", {{"id", "kind", "category"}, {1, 209, 5}, {2, 0, 1}, {3, 45, 2}});
  for (const std::int64_t id : {1, 2}) {
    const auto mission = GeneralMission::Find(id);
    EXPECT_EQ(mission->KindEnum(), GeneralMission::KIND{}) << id;
    EXPECT_EQ(EnumName(mission->KindEnum()), "0") << "no kind is numbered 0";
    EXPECT_FALSE(mission->IsSlime() || mission->IsBattleMission()) << id;
  }
  // The enum falls back to Normal for category 5, while IsNormal does not accept the fallback.
  // Code that must tell an unknown category from a normal one cannot rely on the enum alone.
  EXPECT_EQ(GeneralMission::Find(1)->CategoryEnum(), GeneralMission::CATEGORY::Normal);
  EXPECT_FALSE(GeneralMission::Find(1)->IsNormal());
  EXPECT_TRUE(GeneralMission::Find(2)->IsRookie());
  EXPECT_TRUE(GeneralMission::Find(3)->IsBattleWin() && GeneralMission::Find(3)->IsBattleMission());
  EXPECT_TRUE(GeneralMission::Find(3)->IsBingoPanel());

  // Both the absent term and the unknown 7 read as Daily through the enum. Rows 2 and 3 share
  // general mission 3, and the lookup by mission gives row 2.
  LoadTable("user_general_missions", {{"id", "general_mission_id", "term_kind", "cleared_at"},
                                      {1, 1, nullptr, 1000},
                                      {2, 3, 1, nullptr},
                                      {3, 3, 7, nullptr}});
  const auto open = UserGeneralMission::Find(1);
  EXPECT_EQ(open->TermKindEnum(), UserGeneralMission::TERM_KIND::Daily);
  EXPECT_FALSE(open->IsDaily()) << "an absent term is no term";
  EXPECT_TRUE(UserGeneralMission::Find(2)->IsWeekly());
  EXPECT_EQ(UserGeneralMission::Find(3)->TermKindEnum(), UserGeneralMission::TERM_KIND::Daily);
  EXPECT_EQ(UserGeneralMission::FindByGeneralMissionId(3)->Id, 2);
  EXPECT_FALSE(UserGeneralMission::IsCleared(1)) << "a row is held, cleared or not";
  // No user row points to general mission 2, and that absence is what counts as cleared;
  // cleared_at on row 1 does not make mission 1 so.
  EXPECT_TRUE(UserGeneralMission::IsCleared(2));
}

}  // namespace
}  // namespace olvane
