/*
 * Checks what a battle skill costs, how many uses it has left, how a line of skills is ordered for
 * the popup and when a skill is refused. Both fixtures sign in, put made-up tables over the loaded
 * ones and build a live battle from JSON. The rules are handed skills but no battle, so the battle
 * and the player reach them through state set beforehand. Tests of the first fixture adjust the
 * battle's status between calls; the second feeds the battle a whole new match for each case.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "base/sequences.h"
#include "framework/times.h"
#include "guildbattle/live/guild_battle_skill_select_popup.h"
#include "guildbattle/live/popup_ctrl.h"
#include "model/decks/user_deck_skill.h"
#include "model/livebattle/enemy_guild_user.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/skill.h"
#include "model/user/user.h"
#include "tests/support/json_data.h"
#include "tests/support/road_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;

// The player, whose membership is 201, leads a front row of one against a guild of one.
class SkillRules : public RoadTest {
 protected:
  SkillRules() {
    SignIn();
    // Id 900 is the enemy member named in the match below, so its record has to be there before
    // the battle is initialised.
    EnemyGuildUser::Reload(JsonData(R"([["id"], [900]])").To2DArray());
    // The leading digit of a three-digit id is its kind: 201 and 202 are kind 2, the magic one.
    // Under the match's tenth, costs of 3 and 6 lose floor(0.3) and floor(0.6), which is nothing,
    // while 25 loses 2.
    LoadTable("skills", {{"id", "kind", "marker", "ap", "max_available_num"},
                         {1, 1, 1, 0, 3},
                         {4, 4, 1, 0, 3},
                         {101, 1, 0, 25, 3},
                         {201, 2, 0, 25, 3},
                         {202, 2, 1, 3, 3},
                         {501, 5, 0, 25, 3},
                         {301, 3, 0, 3, 3},
                         {302, 3, 1, 6, 3}});
    LoadTable("hearts", {{"id"}, {1}});
    live = SceneObject::Create("Battle")->AddComponent<GuildDataManager>();
    live->Init(JsonData(R"({"guild_battle": {"users_count": 1, "front_count": 5, "global_ap_reduce_rate": 0.1,
        "magic_ap_reduce_rate": 0.2, "shoot_ap_reduce_rate": 0.3, "guild_battle_members": [{"index": 0, "guild_user_id": 201}],
        "status": {"hp0": 100}, "enemy_status": {"hp0": 5}, "enemy_match": {"users_count": 1, "front_count": 5,
        "guild_battle_members": [{"index": 0, "guild_user_id": 900}]}}})"),
               false);
  }

  // A dragon break of the player's side, waiting, with these reductions of its status.
  void BreakWith(float apReduceRate, float magicComboRate, float magicNoComboRate, std::int64_t lastMagicBy) {
    // The break began 5 seconds ago and its 60 seconds have 55 left, ample for a test. The chain's
    // count and time are fixed, so the rates and the last caster passed in decide the outcome.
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

  // Takes nothing but the skill, so the battle's status and the event tables have to be set before
  // the call.
  static int Cost(std::int64_t skillId) { return PopupCtrl::ActualApCost(Skill::Find(skillId)); }

  Ref<GuildDataManager> live;
};

TEST_F(SkillRules, TheMatchReducesEveryKindAndMagicAndShootingOnceMore) {
  // 25 - floor(2.5) = 23; a magic skill then 23 - floor(4.6) = 19, a shooting one 23 - floor(6.9) = 17.
  EXPECT_EQ(Cost(101), 23);
  EXPECT_EQ(Cost(201), 19);
  EXPECT_EQ(Cost(501), 17);
}

TEST_F(SkillRules, ADragonBreakInEffectTakesItsShareOfWhatIsLeft) {
  BreakWith(0.5f, 0, 0, 0);
  // 3 after the match's cut, then 3 - floor(1.5).
  EXPECT_EQ(Cost(202), 2);
  // The heal is cut by the match's tenth alone, the magic skill by the magic fifth as well, yet
  // floor(0.3) and floor(0.6) are both 0, so both stand at 3 before the break.
  EXPECT_EQ(Cost(301), 2);
}

// A break's cut for one kind of skill leaves the others as the match makes them: a cut of magic, or of the default
// cheer, takes nothing off an assault or a heal.
TEST_F(SkillRules, ABreaksCutForOneKindLeavesTheOthersCosts) {
  // Were the half applied here, it would take floor(11.5) off the assault and leave 12, and would
  // bring the heal's 6 down to 3.
  BreakWith(0, 0.5f, 0.5f, 0);
  EXPECT_EQ(Cost(101), 23) << "an assault under a cut of magic";
  EXPECT_EQ(Cost(302), 6) << "a default heal under a cut of magic";
  live->GuildBattle->Status =
      live->GuildBattle->Status->With([](GuildBattleStatus& status) { status.DefaultYellApReduceRate = 0.5f; });
  EXPECT_EQ(Cost(302), 6) << "a default heal under a cut of the default cheer";
}

TEST_F(SkillRules, AMagicChainThatThePlayerMadeLastCountsAsNoChain) {
  // Member 77 cast last, so the chain's rate holds: floor(19 * 0.5) = 9. With 201, the player's
  // own membership, the rate without a chain does: floor(19 * 0.2) = 3.
  BreakWith(0, 0.5f, 0.2f, 77);
  EXPECT_EQ(Cost(201), 19 - 9);
  BreakWith(0, 0.5f, 0.2f, 201);
  EXPECT_EQ(Cost(201), 19 - 3);
}

// A stunned player's default heal costs nothing while a guild battle event runs; standing, with another heal or out
// of the event, the AP is paid.
TEST_F(SkillRules, OnlyAStunnedPlayersDefaultHealInAGuildBattleEventIsFree) {
  struct Case {
    bool inEvent;
    int hp;
    std::int64_t skill;
    int cost;
  };
  // The first case meets all three conditions, and each of the others breaks exactly one: the hp,
  // the skill, the event.
  const Case cases[] = {{true, 0, 302, 0}, {true, 100, 302, 6}, {true, 0, 301, 3}, {false, 0, 302, 6}};
  const DateTime now = Times::Now();
  for (const Case& one : cases) {
    // The event lasts 7199 seconds. Begun 3600 ago it has 3599 left; begun 7200 ago it ended one
    // second ago.
    const DateTime start = now.AddSeconds(one.inEvent ? -3600 : -7200);
    LoadTable("guild_battle_events",
              {{"id", "start_at", "end_at"}, {1, Cell(start), Cell(start.AddSeconds(3600 * 2 - 1))}});
    live->GuildBattle->Status =
        live->GuildBattle->Status->With([&](GuildBattleStatus& status) { status.hp.at(0) = one.hp; });
    EXPECT_EQ(Cost(one.skill), one.cost) << one.inEvent << " hp " << one.hp << " skill " << one.skill;
  }
  // Each of the other guild battle events frees it alike.
  LoadTable("guild_battle_events", {{"id"}});
  live->GuildBattle->Status = live->GuildBattle->Status->With([](GuildBattleStatus& status) { status.hp.at(0) = 0; });
  for (const char* events : {"guild_ranking_battles", "guild_battle_event_leagues", "guild_battle_event_braveries",
                             "guild_region_battles", "guild_tournament_battles"}) {
    LoadTable(events, {{"id", "start_at", "end_at"}, {1, Cell(now.AddSeconds(-60)), Cell(now.AddSeconds(60))}});
    EXPECT_EQ(Cost(302), 0) << events;
    // Emptied again so that the next event must free the heal on its own; a table left filled
    // would let every later pass succeed.
    LoadTable(events, {{"id"}});
  }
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
  // All the skills here have a max_available_num of 3. Five usable with two available reads 6, so
  // the text does not simply repeat UsableNum.
  EXPECT_EQ(usable(101, 5, 2), "6");
  EXPECT_EQ(usable(101, 3, 1), "3");
  EXPECT_EQ(usable(101, 0, 1), "[FF0000]0[-]");
  // Skills 1 and 4 share marker, cost and limit and differ in kind, so it is the kind that makes
  // the first endless even at 0 and 0.
  EXPECT_EQ(usable(1, 0, 0), "∞");
  EXPECT_EQ(usable(4, 2, 1), "2");
}

TEST_F(SkillRules, TheListShowsEachSkillOnceByCostAndAnEmptyLineStaysEmpty) {
  EXPECT_TRUE(PopupCtrl::ToPopupViewSkills({}).empty());
  RecList<UserDeckSkill> line;
  // Records 5 and 7 share skill 101, and the first one stays. By cost that leaves 8 at 0, 6 at 3
  // and 5 at 23.
  for (const auto& [id, skillId] : std::vector<std::pair<int, int>>{{5, 101}, {6, 202}, {7, 101}, {8, 1}}) {
    line.push_back(UserDeckSkill::Make([&](UserDeckSkill& made) {
      made.Id = id;
      made.SkillId = skillId;
    }));
  }
  EXPECT_THAT(Seq::Select(PopupCtrl::ToPopupViewSkills(line), [](const auto& one) { return one->Id; }),
              ElementsAre(8, 6, 5));
}

// The player, whose membership is 201, stands in a front of three against one of three, or of one. A skill of every
// switch kind costs nothing and never runs out, so that only what it can act on decides.
class SkillSwitches : public RoadTest {
 protected:
  SkillSwitches() {
    // Also the default of Field::ap, so the first cases need no second sign-in.
    SignInWithAp(40);
    live = SceneObject::Create("Battle")->AddComponent<GuildDataManager>();
  }

  // Signing in loads the world's tables again, so the made-up ones follow it.
  void SignInWithAp(int ap) {
    // Set on the server before SignIn, from which the client takes the player's AP.
    server.Me()["ap"] = ap;
    SignIn();
    EnemyGuildUser::Reload(JsonData(R"([["id"], [900], [901], [902]])").To2DArray());
    // The skills differ in activate_switch_kind, save three pairs: 2 and 3, and 15 and 16, differ
    // in target_can_extend, 18 and 19 in cost. After the match's tenth those two ask 30 - 3 = 27
    // and 44 - floor(4.4) = 40, which 40 AP covers, so a refusal comes from the switch and not
    // from the price.
    LoadTable("skills", {{"id", "kind", "marker", "ap", "max_available_num", "activate_switch_kind", "refactored",
                          "target_can_extend"},
                         {1, 1, 1, 0, 3, 0, 1, 0},
                         {2, 1, 1, 0, 3, 1, 1, 0},
                         {3, 1, 1, 0, 3, 1, 1, 1},
                         {4, 1, 1, 0, 3, 2, 1, 0},
                         {5, 1, 1, 0, 3, 11, 1, 0},
                         {6, 1, 1, 0, 3, 12, 1, 0},
                         {7, 1, 1, 0, 3, 102, 1, 0},
                         {8, 1, 1, 0, 3, 103, 1, 0},
                         {9, 1, 1, 0, 3, 1000, 1, 0},
                         {10, 1, 1, 0, 3, 1001, 1, 0},
                         {11, 1, 1, 0, 3, 2000, 1, 0},
                         {12, 1, 1, 0, 3, 2001, 1, 0},
                         {13, 1, 1, 0, 3, 2002, 1, 0},
                         {14, 1, 1, 0, 3, 2003, 1, 0},
                         {15, 1, 1, 0, 3, 3001, 1, 0},
                         {16, 1, 1, 0, 3, 3001, 1, 1},
                         {17, 1, 1, 0, 3, 3002, 1, 0},
                         {18, 1, 1, 30, 3, 3003, 1, 0},
                         {19, 1, 1, 44, 3, 3003, 1, 0},
                         {20, 1, 1, 0, 3, 9999, 1, 0}});
  }

  // A case names only what differs from these defaults: both fronts standing and the player's side
  // behind, at 0 battle points to 5. `ahead` makes it 10 to 5.
  struct Field {
    int allies = 3, enemies = 3;  // standing in the fronts
    int enemyFront = 3;
    bool ahead = false;  // the player's side has the more battle points
    int hp = 100;        // the player's
    bool weakAlly = false;
    int ap = 40;  // the player's
  };

  // The state of the skill on that field, in a match that takes a tenth off each cost.
  int StateOf(std::int64_t skillId, const Field& field) {
    // Signs in again only when the AP changes, as when a case with 50 follows one with 40. This
    // goes before Init, since it loads the tables anew.
    if (User::Me()->Ap != field.ap) SignInWithAp(field.ap);
    std::string enemyMembers;
    for (int index = 0; index < field.enemyFront; ++index) {
      enemyMembers += Format(R"({0}{{"index": {1}, "guild_user_id": {2}}})", index ? ", " : "", index, 900 + index);
    }
    live->Init(
        JsonData(Format(R"({{"guild_battle": {{"users_count": 3, "front_count": 3, "global_ap_reduce_rate": 0.1,
        "guild_battle_members": [{{"index": 0, "guild_user_id": 201}}, {{"index": 1, "guild_user_id": 202}},
                                 {{"index": 2, "guild_user_id": 203}}],
        "status": {{"hp_0": {0}, "max_hp_0": 100, "hp_1": {1}, "max_hp_1": 100, "hp_2": 100, "max_hp_2": 100,
                    "battle_p": {2}}},
        "enemy_status": {{"battle_p": 5}},
        "enemy_match": {{"users_count": {3}, "front_count": {3}, "guild_battle_members": [{4}]}}}}}})",
                        field.hp, field.weakAlly ? 10 : 100, field.ahead ? 10 : 0, field.enemyFront, enemyMembers)),
        false);
    // Guards the cases with a stunned player: were hp_0 not read, they would quietly test
    // something else.
    EXPECT_EQ(live->GuildBattle->Status->HP(0), field.hp);
    // Written after Init so that nothing in it can replace them. The switches then see the case's
    // counts whatever hp the JSON gives the members.
    live->AliveAllyFrontCount = field.allies;
    live->AliveEnemyFrontCount = field.enemies;
    const auto deckSkill = UserDeckSkill::Make([&](UserDeckSkill& made) {
      made.SkillId = skillId;
      made.UsableNum = 3;
    });
    return GuildBattleSkillSelectPopup::getSkillState(deckSkill);
  }

  Ref<GuildDataManager> live;
};

TEST_F(SkillSwitches, EachKindRefusesASkillOnlyWhenNothingIsLeftForIt) {
  struct Case {
    const char* kind;
    std::int64_t skill;
    Field field;
    bool refused;
  };
  // Cases of a kind sit on either side of its limit: skill 4 is refused with 3 of 3 enemies up and
  // allowed with 2. Skill 15 is refused at 3 of 4 standing and allowed at 2 of 4, and also at 4 of
  // 4, where an enemy stands.
  const Case cases[] = {
      {"always", 1, {.allies = 0, .enemies = 0}, false},
      {"alive enemy", 2, {.enemies = 0}, true},
      {"alive enemy", 2, {.enemies = 1}, false},
      {"alive enemy, extending", 3, {.enemies = 0}, false},
      {"alive enemy, extending while ahead", 3, {.enemies = 0, .ahead = true}, true},
      {"stunned enemy", 4, {.enemies = 3}, true},
      {"stunned enemy", 4, {.enemies = 2}, false},
      {"alive ally", 5, {.allies = 0}, true},
      {"alive ally", 5, {.allies = 1}, false},
      {"stunned ally", 6, {.allies = 3}, true},
      {"stunned ally", 6, {.allies = 2}, false},
      {"two enemies", 7, {.enemies = 1}, true},
      {"two enemies", 7, {.enemies = 2}, false},
      {"three enemies", 8, {.enemies = 2}, true},
      {"three enemies", 8, {.enemies = 3}, false},
      {"an ally or an enemy", 9, {.allies = 0, .enemies = 0}, true},
      {"an ally or an enemy", 9, {.allies = 0, .enemies = 1}, false},
      {"an ally or an enemy", 9, {.allies = 1, .enemies = 0}, false},
      {"stunned, for an alive enemy", 10, {.enemies = 3}, true},
      {"stunned, for an alive enemy", 10, {.enemies = 0, .hp = 0}, true},
      {"stunned, for an alive enemy", 10, {.enemies = 1, .hp = 0}, false},
      {"stunned, for an alive enemy", 10, {.enemies = 1, .hp = 1}, true},
      {"an ally and an enemy", 11, {.allies = 0, .enemies = 3}, true},
      {"an ally and an enemy", 11, {.allies = 3, .enemies = 0}, true},
      {"an ally and an enemy", 11, {.allies = 1, .enemies = 1}, false},
      {"alive ally and stunned enemy", 12, {.allies = 0, .enemies = 3}, true},
      {"alive ally and stunned enemy", 12, {.allies = 1, .enemies = 3}, false},
      {"alive ally and stunned enemy", 12, {.allies = 0, .enemies = 2}, false},
      {"stunned ally or enemy", 13, {.allies = 3, .enemies = 3}, true},
      {"stunned ally or enemy", 13, {.allies = 3, .enemies = 2}, false},
      {"stunned ally or enemy", 13, {.allies = 2, .enemies = 3}, false},
      {"stunned ally or alive enemy", 14, {.allies = 3, .enemies = 0}, true},
      {"stunned ally or alive enemy", 14, {.allies = 3, .enemies = 1}, false},
      {"stunned ally or alive enemy", 14, {.allies = 2, .enemies = 0}, false},
      // Against a front of one, three of four stand when all three allies do.
      {"half standing", 15, {.allies = 3, .enemies = 0, .enemyFront = 1}, true},
      {"half standing", 15, {.allies = 2, .enemies = 0, .enemyFront = 1}, false},
      {"half standing", 15, {.allies = 3, .enemies = 1, .enemyFront = 1}, false},
      {"half standing, extending", 16, {.allies = 3, .enemies = 0, .enemyFront = 1}, false},
      {"half standing, extending while ahead", 16, {.allies = 3, .enemies = 0, .enemyFront = 1, .ahead = true}, true},
      {"an ally below half", 17, {}, true},
      {"an ally below half", 17, {.weakAlly = true}, false},
      {"alive enemy or AP", 18, {.enemies = 1, .ahead = true}, false},
      {"alive enemy or AP: 40 is below 50 when ahead", 18, {.enemies = 0, .ahead = true}, true},
      {"alive enemy or AP: 40 is not below 30 behind", 18, {.enemies = 0}, false},
      {"alive enemy or AP: 40 is below 44 behind", 19, {.enemies = 0}, true},
      {"alive enemy or AP: 50 is enough when ahead", 18, {.enemies = 0, .ahead = true, .ap = 50}, false},
      {"alive enemy or AP: 44 is enough for 44 behind", 19, {.enemies = 0, .ap = 44}, false},
      {"unknown", 20, {.allies = 0, .enemies = 0}, false},
  };
  for (const Case& one : cases) {
    // One exact state is expected for a refusal and one for the rest, so a skill turned down for
    // another reason, such as its AP, fails the case too.
    EXPECT_EQ(StateOf(one.skill, one.field), one.refused ? GuildBattleSkillSelectPopup::STATE_NOT_PROPERTY_CHECK_PASS
                                                         : GuildBattleSkillSelectPopup::STATE_AVAILABLE)
        << one.kind << " with " << one.field.allies << " allies and " << one.field.enemies << " enemies standing";
  }
}

}  // namespace
}  // namespace olvane
