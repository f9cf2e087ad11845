/*
 * Checks what the screens after a dragon battle choose to show and how the won figures count up.
 * The first tests build an attack answer and the tables behind it, then ask the popup which reward
 * or mission it would show. The others open the result screen and run it frame by frame. The
 * figures are blank until ShowPennyGachaP starts their count, and the count must end on the exact
 * values.
 */
#include "events/dragon/result/dragon_battle_result_flow_popup.h"

#include "engine/widgets/label.h"
#include "events/dragon/result/dragon_battle_result_ctrl.h"
#include "model/core/answer.h"
#include "model/dragon/dragon_battle_mission.h"
#include "model/dragon/dragon_battle_reward.h"
#include "tests/support/screen_test.h"
#include "tests/support/tables.h"

namespace olvane::DragonBattle {
namespace {

class ResultFlowChoiceTest : public ScreenTest {
 protected:
  ResultFlowChoiceTest() {
    LoadTable("users", {{"id"}, {1}});
    // Steps 1 to 3 and the repeating reward, of a term that runs.
    LoadTable("dragon_battle_terms", {{"id", "start_at", "end_at"}, {1, "2000-01-01 00:00:00", "2099-01-01 00:00:00"}});
    LoadTable("dragon_battle_rewards", {{"id", "kind", "point", "dragon_battle_term_id", "step"},
                                        {11, 1, 100, 1, 1},
                                        {12, 1, 300, 1, 2},
                                        {13, 1, 600, 1, 3},
                                        {19, 3, 500, 1, nullptr}});
    LoadTable("dragon_battle_missions", {{"id", "label", "goal"}, {31, "竜を5体たおそう", 5}, {32, "SR竜を2体", 2}});
  }

  // Hands out a reference to one kept answer, which the next call overwrites. Use it within the
  // same expression and do not hold two at once.
  static const DragonBattleApi::AttackAnswer& Reached(std::vector<Data> rewards, std::vector<Data> missions = {}) {
    static Rec<DragonBattleApi::AttackAnswer> kept;
    kept = AnswerOf<DragonBattleApi::AttackAnswer>(
        Data::Map({{"achieved_monthly_reward_ids", Data::Array(std::move(rewards))},
                   {"cleared_daily_mission_ids", Data::Array(std::move(missions))}}));
    return *kept;
  }

  // 0 stands for no record, as the ids in these tables start higher.
  static std::int64_t IdOf(const auto& record) { return record ? record->Id : 0; }

  // Replaces the user's progress on mission 31. Another missionRow makes it a different record of
  // the same mission.
  void MissionsNow(int amount, std::int64_t missionRow = 1) {
    LoadTable("user_dragon_battle_missions",
              {{"id", "user_id", "dragon_battle_mission_id", "goal", "amount"}, {missionRow, 1, 31, 5, amount}});
  }
};

TEST_F(ResultFlowChoiceTest, TheRepeatingRewardAndThenTheHighestStepAreShown) {
  struct Case {
    std::vector<Data> reached;
    std::int64_t shown;
  };
  // The repeating 19 goes before a step; of 12 and 13 the higher step wins, as one reward is
  // shown. 99 is not in the table, so nothing is shown for it.
  const Case cases[] = {
      {{Data(12), Data(19)}, 19},
      {{Data(12), Data(13)}, 13},
      {{Data(11)}, 11},
      {{Data(99)}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(IdOf(DragonBattleResultFlowPopup::RewardToShow(Reached(c.reached))), c.shown);
}

TEST_F(ResultFlowChoiceTest, ADayMissionIsShownWhenTheBattleCountedForIt) {
  MissionsNow(3);
  // Taken before the table is loaded again, and keeps the amount of 3 that the later rows are
  // compared with.
  const Rec<UserDragonBattleMission> before = UserDragonBattleMission::First();
  MissionsNow(4);
  EXPECT_EQ(IdOf(DragonBattleResultFlowPopup::MissionToShow(Reached({}), before)), 31);
  // The amount is 3 as before, so the battle did not count and no mission is shown.
  MissionsNow(3);
  EXPECT_EQ(IdOf(DragonBattleResultFlowPopup::MissionToShow(Reached({}), before)), 0);
  // Another row now: its amount counts from 0.
  MissionsNow(1, 2);
  EXPECT_EQ(IdOf(DragonBattleResultFlowPopup::MissionToShow(Reached({}), before)), 31);
  // The unknown 99 is passed over. The cleared 32 goes before 31, which also moved.
  EXPECT_EQ(IdOf(DragonBattleResultFlowPopup::MissionToShow(Reached({}, {Data(99), Data(32)}), before)), 32);
}

using ResultCountUpTest = ScreenTest;

// The count-up runs by the game's time: the device's clock set back an hour while it counts held it at 0.
TEST_F(ResultCountUpTest, CountsUpToTheFiguresWhateverIsDoneToTheDevicesClock) {
  Show("DragonBattle/DragonBattleResult");
  Get<DragonBattleResultCtrl>("DragonBattleResultCtrl")->ShowPennyGachaP(500, 30);
  // One frame lets the count begin, so the clock is set back in the middle of it.
  RunFrame();
  clock.Set(clock.UtcNow().AddHours(-1));
  for (int frame = 0; frame < 60; ++frame) RunFrame();
  EXPECT_EQ(Get<Label>("pennyLabel")->PlainText(), "500");
  EXPECT_EQ(Get<Label>("gachaPLabel")->PlainText(), "30");
}

// The section opens a moment before its figures count: a 0 standing there read as a win that brought nothing. A reward
// of nothing still reads 0 once counted.
TEST_F(ResultCountUpTest, TheWonFiguresStandBlankUntilTheirCountAndEndAtTheirValue) {
  struct Case {
    int penny, gachaP;
  };
  // The second case wins no penny: its label must go from blank to 0, not stay blank.
  for (const Case& c : {Case{300, 20}, Case{0, 20}}) {
    const Ref<SceneObject> shown = Show("DragonBattle/DragonBattleResult");
    // Looks inside this round's screen, since the one of the round before is just switched off and
    // still holds the same ids.
    const auto text = [&](std::string_view id) { return shown->FindById(id)->Get<Label>()->PlainText(); };
    const Ref<DragonBattleResultCtrl> result = shown->FindById("DragonBattleResultCtrl")->Get<DragonBattleResultCtrl>();
    result->ShowRewardRoot();
    // Frames go by with the section open and no count started, which is the stretch where a 0 must
    // not appear.
    for (int frame = 0; frame < 10; ++frame) RunFrame();
    EXPECT_EQ(text("pennyLabel"), "") << c.penny;
    EXPECT_EQ(text("gachaPLabel"), "") << c.penny;
    result->ShowPennyGachaP(c.penny, c.gachaP);
    for (int frame = 0; frame < 60; ++frame) RunFrame();
    EXPECT_EQ(text("pennyLabel"), std::to_string(c.penny));
    EXPECT_EQ(text("gachaPLabel"), std::to_string(c.gachaP));
    shown->SetActive(false);
  }
}

}  // namespace
}  // namespace olvane::DragonBattle
