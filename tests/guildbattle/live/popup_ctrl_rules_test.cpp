#include <gmock/gmock.h>

#include "base/sequences.h"
#include "framework/times.h"
#include "guildbattle/live/popup_ctrl.h"
#include "model/decks/user_deck_skill.h"
#include "model/livebattle/enemy_guild_user.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/skill.h"
#include "tests/support/json_data.h"
#include "tests/support/road_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;

// The player, member 1, leads a front row of one against a guild of one.
class SkillRules : public RoadTest {
 protected:
  SkillRules() {
    SignIn();
    EnemyGuildUser::Reload(JsonData(R"([["id"], [900]])").To2DArray());
    LoadTable("skills", {{"id", "kind", "marker", "ap", "max_available_num"},
                         {1, 1, 1, 0, 3},
                         {4, 4, 1, 0, 3},
                         {101, 1, 0, 25, 3},
                         {201, 2, 0, 25, 3},
                         {202, 2, 1, 3, 3},
                         {301, 3, 0, 3, 3}});
    LoadTable("hearts", {{"id"}, {1}});
    live = SceneObject::Create("Battle")->AddComponent<GuildDataManager>();
    live->Init(JsonData(R"({"guild_battle": {"users_count": 1, "front_count": 5, "global_ap_reduce_rate": 0.1,
        "magic_ap_reduce_rate": 0.2, "guild_battle_members": [{"index": 0, "guild_user_id": 1}],
        "status": {"hp0": 100}, "enemy_status": {"hp0": 5}, "enemy_match": {"users_count": 1, "front_count": 5,
        "guild_battle_members": [{"index": 0, "guild_user_id": 900}]}}})"),
               false);
  }

  // A dragon break of the player's side, waiting, with these reductions of its status.
  void BreakWith(float apReduceRate, float magicComboRate, float magicNoComboRate, std::int64_t lastMagicBy) {
    const DateTime now = Times::Now();
    live->GuildBattle->Status = live->GuildBattle->Status->With([&](GuildBattleStatus& status) {
      status.HeartId = 1;
      status.HeartStartAt = now.AddSeconds(-5);
      status.HeartLatencySecs = 60;
      status.ApReduceRate = apReduceRate;
      status.SkillMagicComboApReduceRate = magicComboRate;
      status.SkillMagicNoComboApReduceRate = magicNoComboRate;
      status.MagicCombos = 2;
      status.MagicComboAt = now.AddSeconds(-10);
      status.MagicComboGuildUserId = lastMagicBy;
    });
  }

  static int Cost(std::int64_t skillId) { return PopupCtrl::ActualApCost(Skill::Find(skillId)); }

  Ref<GuildDataManager> live;
};

TEST_F(SkillRules, TheMatchReducesEveryKindAndMagicOnceMore) {
  // 25 - floor(2.5) = 23; a magic skill then 23 - floor(4.6) = 19.
  EXPECT_EQ(Cost(101), 23);
  EXPECT_EQ(Cost(201), 19);
}

TEST_F(SkillRules, ADragonBreakInEffectTakesItsShareOfWhatIsLeft) {
  BreakWith(0.5f, 0, 0, 0);
  // 3 after the match's cut, then 3 - floor(1.5).
  EXPECT_EQ(Cost(202), 2);
  EXPECT_EQ(Cost(301), 2);
}

TEST_F(SkillRules, AMagicChainThatThePlayerMadeLastCountsAsNoChain) {
  BreakWith(0, 0.5f, 0.2f, 77);
  EXPECT_EQ(Cost(201), 19 - 9);
  BreakWith(0, 0.5f, 0.2f, 1);
  EXPECT_EQ(Cost(201), 19 - 3);
}

TEST_F(SkillRules, UsesLeftAndTheirText) {
  const auto usable = [](std::int64_t skillId, int usableNum, int availableNum) {
    const auto deckSkill = UserDeckSkill::Make([&](UserDeckSkill& made) {
      made.SkillId = skillId;
      made.UsableNum = usableNum;
      made.AvailableNum = availableNum;
    });
    return PopupCtrl::SkillUsableDisplayNum(PopupCtrl::SkillUsableNum(deckSkill));
  };
  EXPECT_EQ(usable(101, 5, 2), "6");
  EXPECT_EQ(usable(101, 3, 1), "3");
  EXPECT_EQ(usable(101, 0, 1), "[FF0000]0[-]");
  EXPECT_EQ(usable(1, 0, 0), "∞");
  EXPECT_EQ(usable(4, 2, 1), "2");
}

TEST_F(SkillRules, TheListShowsEachSkillOnceByCostAndAnEmptyLineStaysEmpty) {
  EXPECT_TRUE(PopupCtrl::ToPopupViewSkills({}).empty());
  RecList<UserDeckSkill> line;
  for (const auto& [id, skillId] : std::vector<std::pair<int, int>>{{5, 101}, {6, 202}, {7, 101}, {8, 1}}) {
    line.push_back(UserDeckSkill::Make([&](UserDeckSkill& made) {
      made.Id = id;
      made.SkillId = skillId;
    }));
  }
  EXPECT_THAT(Seq::Select(PopupCtrl::ToPopupViewSkills(line), [](const auto& one) { return one->Id; }),
              ElementsAre(8, 6, 5));
}

}  // namespace
}  // namespace olvane
