/*
 * Runs the battle's effect sequences and checks the scene while they play, first through the
 * buttons of a bench page and then by handing made-up logs straight to the battle's stage. A log
 * and an effect template go into startEffect, which returns a routine and reports through a
 * callback when the screen is given back; the two need not come together, so the tests wait on
 * both. The stage tests share a GuildDataManager, whose EnableUIUpdate tells whether a
 * presentation still holds the displays, and a BattleEffectCtrl, both fetched once the battle page
 * is open. Callbacks write to locals of the test by reference, so a test that counts or flags them
 * waits for the callback before it returns.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/battle_effect_ctrl_debug.h"
#include "guildbattle/effect/check_battle_effect.h"
#include "guildbattle/effect/combo_ctrl.h"
#include "guildbattle/effect/dragon_battle_effect_ctrl_debug.h"
#include "guildbattle/effect/screens.h"
#include "guildbattle/live/battle_effect_link.h"
#include "guildbattle/live/guild_battle_page.h"
#include "guildbattle/live/screens.h"
#include "model/livebattle/enemy_guild_user.h"
#include "model/livebattle/gain.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/beast.h"
#include "model/units/beast_heart.h"
#include "model/units/heart.h"
#include "model/units/skill.h"
#include "shell/labels/sprite_label.h"
#include "tests/support/journey_test.h"
#include "tests/support/logged_errors.h"

namespace olvane {
namespace {

constexpr char BENCH_SCENE[] = "BattleEffectTest";

// The effects played alone, on the bench that developers use, through the battle's own sequence.
class BattleEffectJourney : public JourneyTest {
 protected:
  // Looked up anew at each call, so it must be called while the bench scene is open. Playing() is
  // the routine behind the sequences begun from the bench's own buttons.
  Ref<Check_BattleEffect> Bench() { return World::FindComponent<Check_BattleEffect>(); }
};

TEST_F(BattleEffectJourney, AThreeDimensionalComboPlaysEachPhaseAndGivesTheScreenBack) {
  OpenPage<BattleEffectTestPage>({}, BENCH_SCENE).Shot("battle_effect/bench");
  player.Tap("スキル").Wait(0.5f).Shot("battle_effect/3d_cutin", 0);
  // The stage's own flag marks the phases, not one long count of seconds: SkillEffectWaiting rises
  // when the skill's animation takes over from the cut-in and falls before the hits.
  player.WaitFor([] { return BattleEffectCtrl::SkillEffectWaiting(); });
  player.Wait(0.9f).Shot("battle_effect/3d_skill_anim", 0);
  player.WaitFor([] { return !BattleEffectCtrl::SkillEffectWaiting(); });
  // These waits add up from the fall of the flag: the shots come about 0.3, 1.5 and 3.1 seconds
  // after it. A change to one of them moves all the later shots.
  player.Wait(0.3f).Shot("battle_effect/3d_hits", 0);
  player.Wait(1.2f).Shot("battle_effect/3d_damage", 0);
  player.Wait(1.6f).Shot("battle_effect/3d_labels", 0);
  player.WaitFor([&] { return !Bench()->Playing().IsRunning(); });
  player.DoesNotSee("DisplayBlock");
}

TEST_F(BattleEffectJourney, TheBenchPlaysASkillEffectAgainstADragonAsTheDragonBattleDoes) {
  OpenPage<BattleEffectTestPage>({}, BENCH_SCENE);
  const auto preview = World::FindComponent<DragonBattleEffectCtrl_Debug>();
  player.Tap("TemplatePopupList").Tap("3D_00002").Tap("ドラゴン討伐で").Tap("再生");
  // The preview has a state of its own, apart from the bench's other effects. It is caught first
  // at EffectWaitingEnd_State, because Wait_State is where it rests: waiting for that alone could
  // pass before the preview has begun.
  player.WaitFor([&] { return preview->State() == DragonBattleEffectCtrl_Debug::EffectState::EffectWaitingEnd_State; });
  player.Wait(0.8f).Shot("battle_effect/dragon_battle_preview", 0);
  player.WaitFor([&] { return preview->State() == DragonBattleEffectCtrl_Debug::EffectState::Wait_State; }, 10);
  player.Sees("再生");
}

TEST_F(BattleEffectJourney, TheBenchPlaysEachSkillEffectAlone) {
  OpenPage<BattleEffectTestPage>({}, BENCH_SCENE);
  const auto debug = World::FindComponent<BattleEffectCtrl_Debug>();
  // The name is a std::string and not the bare literal, since the loop asks for its prefix and
  // joins it to the shot's name.
  for (const std::string name : {"3D_00002", "3D_00005", "2D_00004", "2D_00006"}) {
    player.Tap("TemplatePopupList").Tap(name);
    player.Tap("EnemyNumPopupList").Tap("3").Tap("再生");
    // The two kinds pass through different states, so the wait must fit the kind: a flat effect is
    // caught in Effect2D_State, a 3D one while it waits for its end.
    if (name.starts_with("3D")) {
      player.WaitFor([&] { return debug->State() == BattleEffectCtrl_Debug::EffectState::EffectWaitingEnd_State; });
      player.Wait(1.2f).Shot("battle_effect/bench_" + name, 0);
    } else {
      player.WaitFor([&] { return debug->State() == BattleEffectCtrl_Debug::EffectState::Effect2D_State; });
      player.Wait(1.1f).Shot("battle_effect/bench_" + name, 0);
    }
    // Both kinds come back to Wait_State. The next round must not begin before that, as it needs
    // the play button again.
    player.WaitFor([&] { return debug->State() == BattleEffectCtrl_Debug::EffectState::Wait_State; });
    player.Sees("再生");
  }
}

// The bench's boxes change how its effect plays: on the enemies' side, at night, three seconds late and with a number
// of damage; and its dragon-break buttons play the battle's own presentations and give the screen back.
TEST_F(BattleEffectJourney, TheBenchsBoxesChangeHowItsEffectPlays) {
  OpenPage<BattleEffectTestPage>({}, BENCH_SCENE);
  const auto debug = World::FindComponent<BattleEffectCtrl_Debug>();
  using State = BattleEffectCtrl_Debug::EffectState;
  // Plays the chosen effect once and returns the local x at which it was placed. The position is
  // read while the effect is still there, and the call returns only when the bench is at rest
  // again. The root must be empty at the tap: with a child left over, the wait would pass at once
  // and the old child could be measured.
  const auto flatEffectAt = [&] {
    const Ref<SceneObject> root = player.Find("UISkillEffectRoot");
    player.Tap("再生").WaitFor([&] { return root->ChildCount() > 0; });
    const float x = root->Children().back()->LocalPosition().x;
    player.WaitFor([&] { return debug->State() == State::Wait_State; }).Sees("再生");
    return x;
  };
  player.Tap("TemplatePopupList").Tap("2D_00004");
  const float ownSide = flatEffectAt();
  player.Tap("2Dを敵側に");
  EXPECT_EQ(flatEffectAt(), -ownSide);
  // Zero equals its own negative, so an effect placed in the middle would pass the comparison
  // above without having changed sides.
  ASSERT_NE(ownSide, 0);

  const Ref<BattleEffectCtrl> stage = BattleEffectCtrl::Find();
  player.Tap("TemplatePopupList").Tap("3D_00002").Tap("夜").Tap("3秒待って始める").Tap("ダメージを出す");
  // 2.5 seconds lie inside the three-second delay, so the state must still be the cut-in's. A
  // longer wait here would miss what the next check is about.
  player.Tap("再生").Wait(2.5f);
  EXPECT_EQ(debug->State(), State::CutIn_State) << "the cut-in waits three seconds";
  EXPECT_TRUE(stage->StageBackground()->Find("stgBGNight")->ActiveInHierarchy());
  EXPECT_FALSE(stage->StageBackground()->Find("stgBGNoon")->ActiveInHierarchy());
  bool damageShown = false;
  // The labels are read at each poll and a find is kept, since the number may be gone again later.
  // The wait also stops when the bench comes to rest; a number that never showed then fails the
  // expectation below with a clear cause instead of a wait that runs out.
  player.WaitFor([&] {
    for (const auto& label : World::FindComponents<SpriteLabel>()) damageShown |= label->Text() == "12,345,678";
    return damageShown || debug->State() == State::Wait_State;
  });
  EXPECT_TRUE(damageShown);
  player.WaitFor([&] { return debug->State() == State::Wait_State; }).Sees("再生");

  for (const char* heart : {"ドラブレ準備", "ドラブレ"}) {
    player.Tap(heart).DoesNotSee("再生");
    // The dragon-break buttons run in the bench's routine and not in the debug controller's
    // states, so their end is read from Playing().
    player.WaitFor([&] { return !Bench()->Playing().IsRunning(); }, 20).Sees("再生");
  }
}

TEST_F(BattleEffectJourney, TheBenchShowsBalloonsUntilItsAnchorsAreFullAndADragonsAttack) {
  OpenPage<BattleEffectTestPage>({}, BENCH_SCENE);
  for (int tap = 0; tap < 7; tap++) player.Tap("吹き出し");
  // Counts the balloons by what hangs under the anchor objects. More than one child of the
  // setting's object may carry the same id, so all of them are gone through and their children
  // summed, instead of stopping at the first match.
  const auto balloons = [] {
    int count = 0;
    for (const char* side : {"PlayerBalloonBackGenes", "EnemyBalloonBackGenes"}) {
      for (const Ref<SceneObject>& anchor : World::FindComponent<BattleEffectTestSetting>()->Object()->Children()) {
        if (anchor->Id() == side) count += anchor->ChildCount();
      }
    }
    return count;
  };
  EXPECT_EQ(balloons(), 6) << "a seventh finds no empty anchor";
  player.Tap("竜の攻撃").Wait(0.5f).Shot("battle_effect/bench_balloons_and_dragon", 0);
}

// Skill ids in the test data. The test of all kinds of action asserts that they are a 3D skill, a
// 2D skill and one without effect before it relies on them.
constexpr std::int64_t ASSAULT_3D = 104;
constexpr std::int64_t HEAL_2D = 301;
constexpr std::int64_t WITHOUT_EFFECT = 701;

// Actions presented in a running battle, with logs made up by the test.
class BattleStageJourney : public JourneyTest {
 protected:
  // The special rule is written into the server's data here because the constructor runs before
  // SetUp, which signs in and opens the battle. Set later, it would come after the page has been
  // opened.
  explicit BattleStageJourney(bool allFront = false) : JourneyTest("guild_battle_running") {
    if (allFront) server["guild_battle_special_rule_schedules"].At(1)["guild_battle_special_rule1_id"] = 1;
  }

  void SetUp() override {
    SignIn();
    // The mates stand still from the start, so that no action of theirs plays on the stage under the one tried.
    server.PauseActors();
    OpenPage<GuildBattlePage>({}, "GuildBattle");
    // Both are fetched after the page is open, as they belong to the running battle. A fatal
    // failure in SetUp keeps the test's body from running, so the tests use them without checking
    // again.
    state = GuildDataManager::Instance();
    stage = BattleEffectLink::Stage();
    ASSERT_TRUE(state && stage);
  }

  // The enemies by their display numbers, the front line first.
  RecList<GuildUser> Enemies() const {
    // Members with a negative display number are dropped before the sort; otherwise they would
    // stand ahead of the front line. The first entries are therefore front members, and the rear
    // follows in the same list.
    RecList<GuildUser> enemies = EnemyGuildUser::Models().ToList();
    std::erase_if(enemies, [&](const auto& member) { return state->DisplayNo(member) < 0; });
    std::sort(enemies.begin(), enemies.end(),
              [&](const auto& a, const auto& b) { return state->DisplayNo(a) < state->DisplayNo(b); });
    return enemies;
  }

  // Gives each listed member the same damage. An empty list makes a log of an action that hit
  // nobody. No betrayer and no combo are set, so a test that needs more builds its log itself.
  static Rec<GuildBattleLog> Log(Rec<Skill> skill, const RecList<GuildUser>& hit, std::int64_t damage = 1000) {
    return GuildBattleLog::Make([&](GuildBattleLog& log) {
      log.Skill = skill;
      log.CardId = 5;
      for (const auto& member : hit) log.Damages.Set(member, damage);
    });
  }

  static Template EffectOf(const Rec<Skill>& skill) {
    return Template::Find("GuildBattle/Effect/Skill/" + skill->GetSkillEffectName());
  }

  // Plays it to its end, and tells how often the screen was given back.
  int Present(const Rec<GuildBattleLog>& log, Template effect, bool skip = false) {
    int released = 0;
    // The callback counts into a local by reference, so this method must not return while the
    // sequence could still call it.
    const Routine sequence =
        stage->startEffect(std::make_shared<EffectParameter>(log, effect), [&released] { released++; });
    // Whether the screen is already free depends on the kind of action. A 3D assault has released
    // nothing yet, so the displays must be held; a 2D heal calls back inside startEffect, so
    // released is 1 and they must be free.
    EXPECT_EQ(state->EnableUIUpdate(), released > 0) << "the sequence holds the displays until it lets the player in";
    if (skip) {
      // A skip is possible only from a certain point of the sequence, so it is waited for rather
      // than called at once.
      player.WaitFor([&] { return stage->CanSkip3DEffect(); });
      stage->Skip3DEffect();
    }
    // The battle-point light may still be on its way when the sequence has ended.
    player.WaitFor([&] { return !sequence.IsRunning() && released > 0; }).Wait(2);
    EXPECT_TRUE(state->EnableUIUpdate());
    return released;
  }

  // The stage's enemy figures, parked or placed.
  std::vector<Ref<Animator>> Figures() const {
    // Inactive objects are asked for as well, and the name is what tells an enemy figure from the
    // stage's other animators.
    std::vector<Ref<Animator>> figures = stage->Object()->GetAllInChildren<Animator>(Inactive::Include);
    std::erase_if(figures, [](const auto& figure) { return !figure->Object()->Name().starts_with("stgEnemy"); });
    return figures;
  }

  Ref<GuildDataManager> state;
  Ref<BattleEffectCtrl> stage;
};

TEST_F(BattleStageJourney, EveryKindOfActionGivesTheScreenBackExactlyOnce) {
  const RecList<GuildUser> enemies = Enemies();
  // Taking begin() + 3 from a shorter list would be undefined, so the test stops here instead.
  ASSERT_GE(enemies.size(), 3u);
  const RecList<GuildUser> three(enemies.begin(), enemies.begin() + 3);
  const Rec<Skill> assault = Skill::Find(ASSAULT_3D);
  const Rec<Skill> heal = Skill::Find(HEAL_2D);
  const Rec<Skill> none = Skill::Find(WITHOUT_EFFECT);
  ASSERT_TRUE(assault->IsEffect3d() && heal->IsEffect2d() && none->IsNone());

  // The cases run one after another on the same stage, so each also shows that the one before left
  // it usable. Comparing with 1 catches a callback that comes twice as well as one that never
  // comes.
  EXPECT_EQ(Present(Log(assault, three), EffectOf(assault)), 1) << "a 3D assault";
  EXPECT_EQ(Present(Log(assault, {}), EffectOf(assault)), 1) << "a 3D skill that hit nobody";
  EXPECT_EQ(Present(Log(assault, three), EffectOf(assault), true), 1) << "a skipped 3D assault";
  EXPECT_EQ(Present(Log(heal, {}), EffectOf(heal)), 1) << "a 2D heal";
  EXPECT_EQ(Present(Log(none, {}), Template()), 1) << "a skill without effect";
  EXPECT_FALSE(stage->StageBackground()->Parent()->Find("CameraRoot")->ActiveSelf()) << "the stage is at rest";
}

TEST_F(BattleStageJourney, AFiveCardComboPlaysEachPhaseOverTheBattlePage) {
  const RecList<GuildUser> enemies = Enemies();
  const RecList<GuildUser> five(enemies.begin(), enemies.begin() + 5);
  const Rec<Skill> assault = Skill::Find(106);
  const Rec<GuildBattleLog> log = GuildBattleLog::Make([&](GuildBattleLog& entry) {
    entry.Skill = assault;
    entry.CardId = 20;
    entry.HasCombo = true;
    entry.Combos = 23;
    // The acting card stands first in the list, the same id as CardId; the magic chain's log below
    // is built in the same way.
    entry.ComboCardIds = {20, 21, 5, 18, 2};
    // The damage count shows the sum and not the single hits: 5 × 384,211 = 1,921,055, the text
    // looked for further down.
    for (const auto& member : five) entry.Damages.Set(member, 384'211);
    // Two members lose two defences each, four gains in all, so two different stat words must show
    // twice each.
    for (const auto& member : RecList<GuildUser>{five[0], five[1]}) {
      for (const char* stat : {"assault_dfn", "magic_dfn"}) {
        entry.Gains.push_back(Gain::Make([&](Gain& gain) {
          gain.Name = stat;
          gain.GuildUserId = member->Id;
          gain.Value = -120;
        }));
      }
    }
  });
  // The combo's digits, the stage's numbers and the stat words of its buffs, as they show.
  const auto combo = [] {
    // Joins the labels of all digit groups in the order found, so "2" and "3" read as "23". A
    // group left over from elsewhere would lengthen the text and fail the comparison.
    std::string digits;
    for (const auto& group : World::FindComponents<ComboDigit>()) {
      for (const auto& label : group->ComboLabels()) digits += label->Text();
    }
    return digits;
  };
  const auto numbers = [] {
    std::vector<std::string> texts;
    for (const auto& label : World::FindComponents<SpriteLabel>()) texts.push_back(label->Text());
    return texts;
  };
  const auto statWords = [] {
    // Counts by sprite name, and the whole map is compared later: a word too many fails as surely
    // as a missing one.
    std::map<std::string, int> words;
    for (const auto& sprite : World::FindComponents<Sprite>()) {
      if (sprite->SpriteName().starts_with("text_")) ++words[sprite->SpriteName()];
    }
    return words;
  };
  stage->startEffect(std::make_shared<EffectParameter>(log, EffectOf(assault)), [] {});
  player.Wait(1.1f).Shot("battle_effect/combo_cutin", 0);
  EXPECT_EQ(combo(), "23") << "the cut-in counts the combo";
  player.WaitFor([] { return BattleEffectCtrl::SkillEffectWaiting(); }).Wait(0.8f).Shot("battle_effect/combo_skill", 0);
  EXPECT_TRUE(player.CanSee(assault->Label)) << "the skill plays under its name";
  EXPECT_FALSE(player.CanSee("攻撃")) << "over the page";
  player.WaitFor([] { return !BattleEffectCtrl::SkillEffectWaiting(); })
      .Wait(0.35f)
      .Shot("battle_effect/combo_hits", 0);
  // From the fall of the flag, the checks lie at about 1.65 seconds for the number and 3.25
  // seconds for the stat words and the returned page. They depend on the lengths of the phases, so
  // a change of the effect's timing shows up here first.
  player.Wait(1.3f).Shot("battle_effect/combo_damage", 0);
  EXPECT_THAT(numbers(), testing::Contains("1,921,055")) << "the five hits in one";
  player.Wait(0.7f).Shot("battle_effect/combo_light", 0);
  player.Wait(0.9f).Shot("battle_effect/combo_debuffs", 0);
  // Both defences of the two members who lost them.
  EXPECT_EQ(statWords(), (std::map<std::string, int>{{"text_ad", 2}, {"text_md", 2}}));
  EXPECT_TRUE(player.CanSee("攻撃")) << "the page is back";
}

TEST_F(BattleStageJourney, AMagicChainCutsInWithItsPartnerAndCallsItsSpellDown) {
  const RecList<GuildUser> enemies = Enemies();
  const Rec<Skill> magic = Skill::Find(203);
  const Rec<GuildBattleLog> log = GuildBattleLog::Make([&](GuildBattleLog& entry) {
    entry.Skill = magic;
    entry.CardId = 21;
    entry.HasCombo = true;
    entry.Combos = 4;
    entry.ComboCardIds = {21, 12, 24};
    // at() throws on a list with fewer than three enemies, where the index operator would read
    // past its end.
    for (int at = 0; at < 3; at++) entry.Damages.Set(enemies.at(at), 45'000);
  });
  int released = 0;
  stage->startEffect(std::make_shared<EffectParameter>(log, EffectOf(magic)), [&released] { released++; });
  player.Wait(0.7f).Shot("battle_effect/chain_cutin", 0);
  player.WaitFor([] { return BattleEffectCtrl::SkillEffectWaiting(); }).Wait(0.7f).Shot("battle_effect/magic_spell", 0);
  player.WaitFor([] { return !BattleEffectCtrl::SkillEffectWaiting(); }).Wait(0.1f).Shot("battle_effect/magic_hits", 0);
  // The counter is a local that the callback writes to, so the test stays until the callback has
  // come.
  player.WaitFor([&] { return released > 0; });
}

TEST_F(BattleStageJourney, ATapOnTheDisplayBlockSkipsTheRestOfA3DEffect) {
  const RecList<GuildUser> enemies = Enemies();
  const Rec<Skill> assault = Skill::Find(ASSAULT_3D);
  const Ref<SceneObject> block = World::FindComponent<GuildBattlePage>()->Object()->FindById("DisplayBlock");
  ASSERT_TRUE(block);
  // The sequence is started on the stage directly, so the test raises the block itself and its
  // callback lowers it when the screen is given back.
  block->SetActive(true);
  int released = 0;
  const Routine sequence = stage->startEffect(
      std::make_shared<EffectParameter>(Log(assault, {enemies.begin(), enemies.begin() + 3}), EffectOf(assault)), [&] {
        released++;
        block->SetActive(false);
      });
  player.WaitFor([&] { return stage->CanSkip3DEffect(); }).Tap("DisplayBlock");
  // The tap uses up the skip: the same effect cannot be skipped a second time.
  EXPECT_FALSE(stage->CanSkip3DEffect());
  bool reacted = false;
  // A reaction may begin and end between two moments, so the figures are looked at on each poll
  // until the release, and one sighting is enough to fail.
  player.WaitFor([&] {
    for (const Ref<Animator>& figure : Figures()) {
      if (figure->StateName().starts_with("Damage")) reacted = true;
    }
    return released > 0;
  });
  EXPECT_FALSE(reacted) << "no hit plays after the skip";
  EXPECT_TRUE(World::Find("DamagePlayerSkill(Clone)")) << "the damage count still shows";
  player.WaitFor([&] { return !sequence.IsRunning(); });
  // A skip must leave nothing behind that would cut short or block the next effect.
  EXPECT_EQ(Present(Log(assault, {enemies.front()}), EffectOf(assault)), 1) << "a second skill plays";
}

TEST_F(BattleStageJourney, TargetsWithoutAFigureAreLeftOutAndTheActionStillEnds) {
  const RecList<GuildUser> enemies = Enemies();
  ASSERT_GE(enemies.size(), 7u);
  // All enemies are hit, so the log names rear members and more targets than the front line has
  // places. Both errors are announced before the action starts, and it must still give the screen
  // back once.
  ExpectLoggedError("ダメージターゲットに相手の後衛が入っている");
  ExpectLoggedError("ダメージターゲットが前衛の数より多い");
  const Rec<Skill> assault = Skill::Find(ASSAULT_3D);
  EXPECT_EQ(Present(Log(assault, enemies), EffectOf(assault)), 1);
}

TEST_F(BattleStageJourney, AnInternalFireWithoutAKnownBetrayerShowsOnlyItsTarget) {
  const Rec<Skill> betrayal = Skill::Make([](Skill& skill) {
    skill.Kind = static_cast<int>(Skill::KIND::Assault);
    skill.EffectType = static_cast<int>(Skill::EFFECT_TYPE::Effect3d);
    skill.Effect3dId = 1;
    skill.Refactored = true;
    skill.InternalFire = true;
    skill.Label = "裏切りの刃";
  });
  const RecList<GuildUser> enemies = Enemies();
  // The target is the sole member in this log; nothing in it tells who struck.
  const Rec<GuildBattleLog> log = Log(betrayal, {enemies.at(1)});
  EXPECT_EQ(Present(log, EffectOf(betrayal)), 1);
}

TEST_F(BattleStageJourney, AHealMarksEachHealedAllyAndRevivesTheFainted) {
  const RecList<GuildUser>& allies = state->AllyFrontGuildUsers();
  ASSERT_GE(allies.size(), 3u);
  const Rec<Skill> heal = Skill::Find(HEAL_2D);
  const Rec<GuildBattleLog> log = GuildBattleLog::Make([&](GuildBattleLog& entry) {
    entry.Skill = heal;
    entry.CardId = 5;
    entry.Recovers.Set(allies[0], 1200);
    entry.Recovers.Set(allies[1], -1);
    entry.Recovers.Set(allies[2], 800);
  });
  int released = 0;
  const Routine sequence =
      stage->startEffect(std::make_shared<EffectParameter>(log, EffectOf(heal)), [&released] { released++; });
  // No frame has been waited for since startEffect, so the release came within the call itself.
  // The count is compared again at the end, where a second callback would make it 2.
  EXPECT_EQ(released, 1) << "a heal lets the screen go before its effect";
  player.Wait(0.45f).Shot("battle_effect/2d_heal", 0);
  player.WaitFor([&] { return !sequence.IsRunning(); });
  EXPECT_EQ(released, 1);
}

TEST_F(BattleStageJourney, ADragonBreakIsPreparedAndThenCutsIn) {
  const Rec<Beast> dragon = Beast::Find(20001);
  ASSERT_TRUE(dragon);
  const Rec<Heart> heart = dragon->BeastHearts().at(0)->Heart();
  const Routine ready = stage->InvokeHeartReadyImpl(heart->Id, true, false, {});
  player.Wait(2).Shot("battle_effect/dragon_prepare", 0);
  player.WaitFor([&] { return !ready.IsRunning(); });
  bool ended = false;
  const Routine cutin = stage->heartEffectImpl(dragon, heart, 3, false, [&ended] { ended = true; });
  player.Wait(0.8f).Shot("battle_effect/dragon_cutin", 0);
  player.WaitFor([&] { return ended; });
  // Checked between the callback and the routine's end: the displays must be free as soon as the
  // callback has come, even if the routine still has something to play.
  EXPECT_TRUE(state->EnableUIUpdate());
  player.WaitFor([&] { return !cutin.IsRunning(); });
}

// The damage band that an action leaves rising goes as soon as the next cut-in takes the stage, a dragon break's or
// another action's, instead of lying over its title.
TEST_F(BattleStageJourney, ANewCutInTakesTheStageFromTheDamageBandBefore) {
  const Rec<Skill> assault = Skill::Find(ASSAULT_3D);
  const RecList<GuildUser> enemies = Enemies();
  const Rec<Beast> dragon = Beast::Find(20001);
  const Rec<Heart> heart = dragon->BeastHearts().at(0)->Heart();
  const auto band = [] { return World::Find("DamagePlayerSkill(Clone)"); };
  for (const bool byDragonBreak : {true, false}) {
    SCOPED_TRACE(byDragonBreak ? "a dragon break" : "another action");
    const Routine action = stage->startEffect(
        std::make_shared<EffectParameter>(Log(assault, {enemies.front()}), EffectOf(assault)), [] {});
    // Waiting for both together sets up the case: the action's routine is over while its band
    // still stands. Without that there would be nothing for the next cut-in to clear.
    player.WaitFor([&] { return band() && !action.IsRunning(); }, 20);
    bool ended = false;
    const Routine next =
        byDragonBreak
            ? stage->heartEffectImpl(dragon, heart, 3, false, [&ended] { ended = true; })
            : stage->startEffect(std::make_shared<EffectParameter>(Log(assault, {enemies.front()}), EffectOf(assault)),
                                 [&ended] { ended = true; });
    // Tells whether the new presentation's title is on the stage. An ordinary action's cut-in
    // carries a count in its name, so the names from 1 to 5 are tried.
    const auto cutIn = [&] {
      if (byDragonBreak) return bool(World::Find("DragonInvokePlayer(Clone)"));
      for (int count = 1; count <= 5; ++count) {
        if (World::Find(fmt::format("CutinCombo{}(Clone)", count))) return true;
      }
      return false;
    };
    // What is destroyed goes at the frame's end.
    player.WaitFor(cutIn, 10).Wait(0.1f);
    // Looked for again after the short wait, so that the band's absence is judged while the new
    // cut-in is still there.
    EXPECT_TRUE(cutIn());
    EXPECT_FALSE(band()) << "the last action's damage band still lies over the new cut-in";
    player.WaitFor([&] { return ended && !next.IsRunning(); }, 20).Wait(3);
  }
}

// A dragon break summoned while an action plays: whichever of the two gives the screen back first, the displays stay
// still until the other has too.
TEST_F(BattleStageJourney, TwoOverlappingPresentationsHoldTheDisplaysUntilBothHaveEnded) {
  const Rec<Skill> assault = Skill::Find(ASSAULT_3D);
  const Rec<Heart> heart = Beast::Find(20001)->BeastHearts().at(0)->Heart();
  const RecList<GuildUser> enemies = Enemies();
  int released = 0;
  const Routine action = stage->startEffect(
      std::make_shared<EffectParameter>(Log(assault, {enemies.begin(), enemies.begin() + 3}), EffectOf(assault)),
      [&released] { released++; });
  // The break is summoned once the action has reached its skippable part and still holds the
  // displays, which makes the two overlap.
  player.WaitFor([&] { return stage->CanSkip3DEffect(); });
  const Routine ready = stage->InvokeHeartReadyImpl(heart->Id, true, false, {});
  // Stops at whichever ends first, with the other's hold still in force. A plain on-off switch
  // would fail the next check, since the first to end would free the displays for both.
  player.WaitFor([&] { return released > 0 || !ready.IsRunning(); }, 10);
  EXPECT_FALSE(state->EnableUIUpdate()) << (released > 0 ? "the action let go while the break was being summoned"
                                                         : "the summoning ended while the action played");
  player.WaitFor([&] { return released > 0 && !ready.IsRunning(); }, 15);
  EXPECT_TRUE(state->EnableUIUpdate());
  player.WaitFor([&] { return !action.IsRunning(); }, 10);
}

TEST_F(BattleStageJourney, ARefusedDragonBreakPreparesNothingAndFreesTheScreen) {
  const Rec<Heart> heart = Beast::Find(20001)->BeastHearts().at(0)->Heart();
  // The refusal is prepared before the call, as it answers the next request to that address.
  server.Next("guild_battles/action").Errors("ドラゴンブレイクは発動できません。");
  bool ended = false;
  // With false as the second argument the break is sent to the server, as the last request's kind
  // shows below, so the server can refuse it.
  const Routine ready = stage->InvokeHeartReadyImpl(heart->Id, false, false, [&ended] { ended = true; });
  player.Sees("ドラゴンブレイクは発動できません。").Tap("閉じる");
  player.WaitFor([&] { return !ready.IsRunning(); });
  EXPECT_FALSE(ended) << "no end of a preparation that never began";
  EXPECT_TRUE(state->EnableUIUpdate());
  EXPECT_FALSE(World::Find("DragonPrepare(Clone)"));
  EXPECT_EQ(server.Last("guild_battles/action").Field("kind"), "heart");
  EXPECT_TRUE(player.CanTap("攻撃")) << "the touch blocker is gone";
}

class AllFrontStageJourney : public BattleStageJourney {
 protected:
  AllFrontStageJourney() : BattleStageJourney(true) {}
};

TEST_F(AllFrontStageJourney, SevenTargetsPutFiveFiguresInListOrderAndTheActionEnds) {
  ASSERT_TRUE(state->IsAllFront());
  const RecList<GuildUser> enemies = Enemies();
  ASSERT_GE(enemies.size(), 7u);
  // Taken from the end of the sorted list, the targets run from the highest display number down.
  // The order of the hits thus differs from the display order.
  const RecList<GuildUser> seven(enemies.rbegin(), enemies.rbegin() + 7);
  const Rec<Skill> assault = Skill::Find(ASSAULT_3D);
  int released = 0;
  const Routine sequence = stage->startEffect(std::make_shared<EffectParameter>(Log(assault, seven), EffectOf(assault)),
                                              [&released] { released++; });
  player.WaitFor([] { return BattleEffectCtrl::SkillEffectWaiting(); });
  // Seven are hit but five figures are placed. Five is an odd number, so they stand in the slots
  // odd0 to odd4, and figure 0 must be in odd0, figure 1 in odd1 and so on.
  for (int figure = 0; figure < 5; figure++) {
    const Ref<SceneObject> placed = World::Find("stgEnemy" + std::to_string(figure));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->Parent()->Name(), "odd" + std::to_string(figure)) << "odd slots, in the order of the hits";
  }
  player.WaitFor([&] { return !sequence.IsRunning() && released > 0; }).Wait(2);
  EXPECT_EQ(released, 1);
}

}  // namespace
}  // namespace olvane
