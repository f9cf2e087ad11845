/*
 * Checks what a skill costs, how its uses are shown and why it is refused against a king, by
 * calling the popups' static functions without building a popup. The fixture signs in and loads
 * small tables, and Fight then creates the live battle from JSON. The static functions are handed
 * only a skill, so they take the battle from the live state, and Fight has to run before a cost or
 * a state is asked for. Between questions the tests replace the status or the king in that one
 * battle, or reload a table.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "framework/times.h"
#include "guildbattle/king/guild_battle_skill_select_popup_for_event_king.h"
#include "guildbattle/king/popup_ctrl_for_guild_battle_event_king.h"
#include "model/decks/user_deck_skill.h"
#include "model/king/guild_battle_king.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/skill.h"
#include "tests/support/json_data.h"
#include "tests/support/road_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

// The player, whose membership is 201, in the front row against a king.
class KingSkillRules : public RoadTest {
 protected:
  KingSkillRules() {
    SignIn();
    // The expectations below read kind 1 as assault, 2 as magic and 3 as heal. A marker of 1 sets
    // the default skills 5, 202 and 301 apart from the others, which never get the discounts meant
    // for defaults.
    LoadTable("skills", {{"id", "kind", "marker", "ap", "max_available_num"},
                         {5, 1, 1, 8, 3},
                         {101, 1, 0, 25, 3},
                         {201, 2, 0, 30, 3},
                         {202, 2, 1, 12, 3},
                         {301, 3, 1, 6, 3},
                         {302, 3, 0, 9, 3}});
    // BreakWith names heart 1 in the status, so that row has to exist.
    LoadTable("hearts", {{"id"}, {1}});
  }

  // Builds the battle from a format string, where doubled braces are literal and {0} to {3} take
  // king, phase, free skills and HP. Fight(1, 0, 1) is thus the first king in phase 0 with one
  // free skill and 100 HP. The only member has guild_user_id 201, which is the player's
  // membership.
  void Fight(int kingId, int phase, int freeSkills = 0, int hp = 100) {
    live = SceneObject::Create("Battle")->AddComponent<GuildDataManager>();
    live->Init(JsonData(Format(R"({{"guild_battle": {{"users_count": 1, "front_count": 5,
        "guild_battle_members": [{{"index": 0, "guild_user_id": 201}}],
        "status": {{"hp_0": {3}, "max_hp_0": 100, "free_skill_count_0": {2}}},
        "enemy_king": {{"king_id": {0}, "battle_phase": {1}}}}}}})",
                               kingId, phase, freeSkills, hp)),
               true);
  }

  // A dragon break of the player's side in effect, with this reduction.
  void BreakWith(float rate) {
    // Needs Fight first, as it changes the status of the live battle. Seventy seconds after the
    // start lie past the 60 of latency and short of the 120 of reaction, so the break is running
    // whether the reaction counts from the start or from the end of the latency.
    const DateTime now = Times::Now();
    live->GuildBattle->Status = live->GuildBattle->Status->With([&](GuildBattleStatus& status) {
      status.HeartId = 1;
      status.HeartStartAt = now.AddSeconds(-70);
      status.HeartLatencySecs = 60;
      status.HeartReactionSecs = 120;
      status.ApReduceRate = rate;
    });
  }

  static int Cost(std::int64_t skillId) { return PopupCtrlForGuildBattleEventKing::ActualApCost(Skill::Find(skillId)); }

  Ref<GuildDataManager> live;
};

TEST_F(KingSkillRules, MagicCostsTenLessAndADragonBreakTakesItsShareOfWhatIsLeft) {
  Fight(1, 0);
  // The order of the two reductions shows in skill 201: 30 - 10 = 20, then a quarter off gives 15.
  // With the break first it would be 30 - 7 - 10 = 13. Skill 101 is an assault and gets no ten
  // off.
  EXPECT_EQ(Cost(201), 20);
  EXPECT_EQ(Cost(101), 25);
  BreakWith(0.25f);
  EXPECT_EQ(Cost(201), 15);  // 20 - floor(5.0)
  EXPECT_EQ(Cost(101), 19);  // 25 - floor(6.25)
}

TEST_F(KingSkillRules, TheDefaultAttacksAreFreeOnlyAmongTheSecondKingsMeteors) {
  struct Case {
    int kingId;
    int phase;
    int assault;
    int magic;
  };
  // Only king 2 in phase 1 makes the defaults free. Its other phases, and king 1 in that same
  // phase, charge 8 for the assault and 12 - 10 = 2 for the magic, so both king and phase have to
  // match.
  const Case cases[] = {{2, 1, 0, 0}, {2, 2, 8, 2}, {2, 3, 8, 2}, {1, 1, 8, 2}};
  Fight(1, 0);
  for (const Case& one : cases) {
    // The cases share one battle and swap its king, since a second Fight would add another state
    // holder beside the first.
    live->GuildBattleKing = live->GuildBattleKing->With([&](GuildBattleKing& king) {
      king.KingId = one.kingId;
      king.BattlePhase = one.phase;
    });
    EXPECT_EQ(Cost(5), one.assault) << one.kingId << " " << one.phase;
    EXPECT_EQ(Cost(202), one.magic) << one.kingId << " " << one.phase;
    // Skill 101 has no marker, so it pays its 25 even among the meteors.
    EXPECT_EQ(Cost(101), 25);
  }
}

TEST_F(KingSkillRules, TheHerosGiftMakesEverySkillFree) {
  // The third argument is the side's free skill count. One is enough to bring every kind to 0,
  // with or without the marker.
  Fight(1, 0, 1);
  for (const std::int64_t skill : {5, 101, 201, 301}) EXPECT_EQ(Cost(skill), 0) << skill;
}

// A stunned player's default heal costs nothing, but only while a guild battle event runs: standing, with another
// heal, with another default skill or out of the event, the AP is paid.
TEST_F(KingSkillRules, OnlyAStunnedPlayersDefaultHealInAGuildBattleEventIsFree) {
  struct Case {
    bool inEvent;
    int hp;
    std::int64_t skill;
    int cost;
  };
  // The second to fifth cases each change one condition of the first, which alone is free: HP,
  // then another heal, then another default skill, then the event. The last changes both HP and
  // event.
  const Case cases[] = {{true, 0, 301, 0}, {true, 100, 301, 6}, {true, 0, 302, 9},
                        {true, 0, 5, 8},   {false, 0, 301, 6},  {false, 100, 301, 6}};
  const DateTime now = Times::Now();
  Fight(1, 0);
  for (const Case& one : cases) {
    if (one.inEvent) {
      LoadTable("guild_battle_events",
                {{"id", "start_at", "end_at"}, {1, Cell(now.AddSeconds(-3600)), Cell(now.AddSeconds(3600))}});
    } else {
      // The event's row stays in the table but ended an hour ago, so the cost has to depend on the
      // event's time and not on there being a row.
      LoadTable("guild_battle_events",
                {{"id", "start_at", "end_at"}, {1, Cell(now.AddSeconds(-7200)), Cell(now.AddSeconds(-3600))}});
    }
    live->GuildBattle->Status =
        live->GuildBattle->Status->With([&](GuildBattleStatus& status) { status.hp.at(0) = one.hp; });
    EXPECT_EQ(Cost(one.skill), one.cost) << one.inEvent << " hp " << one.hp << " skill " << one.skill;
  }
}

TEST_F(KingSkillRules, UsesAndOrderAreThoseOfTheGuildBattle) {
  // A count of -1 shows as unlimited, and 0 is wrapped in red colour markup; other counts are
  // plain digits.
  EXPECT_EQ(PopupCtrlForGuildBattleEventKing::SkillUsableDisplayNum(-1), "∞");
  EXPECT_EQ(PopupCtrlForGuildBattleEventKing::SkillUsableDisplayNum(0), "[FF0000]0[-]");
  EXPECT_EQ(PopupCtrlForGuildBattleEventKing::SkillUsableDisplayNum(3), "3");
  EXPECT_TRUE(PopupCtrlForGuildBattleEventKing::ToPopupViewSkills({}).empty());
}

// Uses first, then the stun, then the AP, then whether the skill can be used on the one standing or stunned.
class KingSkillStates : public KingSkillRules, public testing::WithParamInterface<int> {
 protected:
  KingSkillStates() {
    LoadTable("skills", {{"id", "kind", "marker", "ap", "max_available_num", "fire_status"},
                         {401, 1, 0, 50, 3, 1},
                         {402, 1, 0, 5, 3, 2},
                         {403, 1, 0, 5, 3, 0}});
    // Deck skills 1 and 2 hold the same skill and differ only in the uses left, so a different
    // answer for them can come from nothing else.
    LoadTable("user_deck_skills",
              {{"id", "skill_id", "usable_num"}, {1, 401, 0}, {2, 401, 3}, {3, 402, 3}, {4, 403, 3}});
  }
};

TEST_P(KingSkillStates, ASkillIsRefusedForTheFirstReasonInItsOrder) {
  using Popup = GuildBattleSkillSelectPopupForEventKing;
  struct Case {
    int hp;
    std::int64_t deckSkill;
    int state;
    const char* text;
  };
  // Rows that fail several checks prove the order. Deck skill 1 at 0 HP has no uses, is stunned
  // and costs 50 AP against 10, yet reports the uses; deck skill 2 at 0 HP reports the stun before
  // the AP.
  const Case cases[] = {
      {100, 1, Popup::STATE_NOT_REMAIN_NUM, "残数0のため使用できません。"},
      {0, 1, Popup::STATE_NOT_REMAIN_NUM, "残数0のため使用できません。"},
      {0, 2, Popup::STATE_NOT_HP_ENOUGH, "気絶中のため使用できません。"},
      {100, 2, Popup::STATE_NOT_AP_ENOUGH, "AP不足のため使用できません。"},
      {100, 3, Popup::STATE_NOT_PROPERTY_CHECK_PASS, "対象の相手がいません。"},
      {0, 3, Popup::STATE_AVAILABLE, nullptr},
      {100, 4, Popup::STATE_AVAILABLE, nullptr},
  };
  Fight(1, 0, 0, GetParam());
  // Ten AP pays for the skills that cost 5 and not for the one that costs 50.
  live->ActionPoint = 10;
  for (const Case& one : cases) {
    // HP is fixed once per test by Fight, so each run takes only the rows of its own HP: four for
    // 100 and three for 0.
    if (one.hp != GetParam()) continue;
    const int state = Popup::getSkillState(UserDeckSkill::Find(one.deckSkill));
    EXPECT_EQ(state, one.state) << one.hp << " " << one.deckSkill;
    if (one.text) EXPECT_STREQ(SkillItemView::RefusalText(state), one.text);
  }
}

INSTANTIATE_TEST_SUITE_P(StandingAndStunned, KingSkillStates, testing::Values(100, 0));

// The king stands alone in the enemy's front: a skill that needs two enemies is refused, one for any is not, and
// one for a fainted player against a standing king goes only while the player is down.
TEST_F(KingSkillRules, ASkillForTwoEnemiesFindsNoSecondBesideTheKing) {
  using Popup = GuildBattleSkillSelectPopupForEventKing;
  LoadTable("skills", {{"id", "kind", "marker", "ap", "max_available_num", "activate_switch_kind", "refactored"},
                       {501, 1, 0, 5, 3, 102, 1},
                       {502, 1, 0, 5, 3, 0, 1},
                       {503, 1, 0, 5, 3, 1001, 1}});
  LoadTable("user_deck_skills", {{"id", "skill_id", "usable_num"}, {1, 501, 3}, {2, 502, 3}, {3, 503, 3}});
  Fight(1, 0);
  // With 10 AP against a cost of 5 and three uses each, a refusal below can only come from the
  // check on the target.
  live->ActionPoint = 10;
  // Were the king not counted at all, skill 501 would be refused for want of any enemy, and the
  // test would say nothing about a second one.
  ASSERT_EQ(live->AliveEnemyFrontCount, 1);
  EXPECT_EQ(Popup::getSkillState(UserDeckSkill::Find(1)), Popup::STATE_NOT_PROPERTY_CHECK_PASS);
  EXPECT_EQ(Popup::getSkillState(UserDeckSkill::Find(2)), Popup::STATE_AVAILABLE);
  EXPECT_EQ(Popup::getSkillState(UserDeckSkill::Find(3)), Popup::STATE_NOT_PROPERTY_CHECK_PASS);
}

// Each case in a test of its own: the state holder found first stays the battle's.
class KingSkillForTheFainted : public KingSkillRules, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(KingSkillForTheFainted, GoesOnlyWhileThePlayerIsDown) {
  using Popup = GuildBattleSkillSelectPopupForEventKing;
  LoadTable("skills", {{"id", "kind", "marker", "ap", "max_available_num", "activate_switch_kind", "refactored"},
                       {503, 1, 0, 5, 3, 1001, 1}});
  LoadTable("user_deck_skills", {{"id", "skill_id", "usable_num"}, {1, 503, 3}});
  const auto [hp, state] = GetParam();
  // The pair tries both sides of the limit: 0 HP is down, while 1 HP already counts as standing.
  Fight(1, 0, 0, hp);
  live->ActionPoint = 10;
  EXPECT_EQ(Popup::getSkillState(UserDeckSkill::Find(1)), state);
}

INSTANTIATE_TEST_SUITE_P(
    Hp, KingSkillForTheFainted,
    testing::Values(std::pair{0, GuildBattleSkillSelectPopupForEventKing::STATE_AVAILABLE},
                    std::pair{1, GuildBattleSkillSelectPopupForEventKing::STATE_NOT_PROPERTY_CHECK_PASS}),
    [](const auto& info) { return "Hp" + std::to_string(info.param.first); });

TEST_F(KingSkillRules, TheBackdropFollowsTheScrollUpToItsLimits) {
  // The height is 588 plus the scroll, cut to a whole number and held between 588 and 1280: 100.7
  // gives 688, 700 would give 1288 and stops at 1280, and -20 stays at 588.
  EXPECT_EQ(PopupCtrlForGuildBattleEventKing::BackdropHeight(0, 0), 588);
  EXPECT_EQ(PopupCtrlForGuildBattleEventKing::BackdropHeight(100.7f, 100.7f), 688);
  EXPECT_EQ(PopupCtrlForGuildBattleEventKing::BackdropHeight(700, 700), 1280);
  EXPECT_EQ(PopupCtrlForGuildBattleEventKing::BackdropHeight(-20, -20), 588);
}

}  // namespace
}  // namespace olvane
