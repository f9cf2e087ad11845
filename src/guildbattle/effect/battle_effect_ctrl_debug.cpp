/*
 * Drives the effect test screens. Check_BattleEffectManager takes the choices, moves its panel
 * away and hands the template, enemy count and a callback to BattleEffectCtrl_Debug, which plays
 * them as a state machine: MainSequence loops, and Step runs one state and sets the next. The
 * callback brings the panel back. The player works on the stage's own roots and timings and on the
 * SkillEffectWaiting flag, which it shares with the battle's sequence. BattleEffectTestPage
 * instead starts tests of separate check components, and for those started through Run it hides
 * its panel until they end.
 */
#include "guildbattle/effect/battle_effect_ctrl_debug.h"

#include "assets/resource_util.h"
#include "base/format.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/controls/toggle.h"
#include "engine/input/touches.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "engine/world3d/quad.h"
#include "framework/debug.h"
#include "framework/scene_operations.h"
#include "framework/transform_util.h"
#include "guildbattle/effect/battle_effect_behaviours.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/check_battle_effect.h"
#include "guildbattle/effect/dragon_battle_effect_ctrl_debug.h"
#include "guildbattle/effect/skill_effect_setting.h"
#include "guildbattle/effect/skill_effect_timing_setting.h"
#include "guildbattle/kingeffect/battle_effect_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/kingeffect/check_battle_effect_for_guild_battle_event_king.h"
#include "shell/labels/sprite_label.h"
#include "shell/pickers/picker.h"
#include "shell/sound/audio_manager.h"

namespace olvane {

DEFINE_COMPONENT(BattleEffectCtrl_Debug, FIELDS(m_EnemyTemplate, m_Is2DSkillForEnemy));
DEFINE_COMPONENT(BattleEffectTestPage,
                 ACTIONS(OnClickSkillTest, OnClickHeartReadyTest, OnClickHeartTest, OnClickFriendAttackTest,
                         OnClickDragonAttackTest, OnClickKingSkillTest, OnClickKingHeartReadyTest, OnClickKingHeartTest,
                         OnClickKingHeartForAtlasTest, OnClickKingSpecialTest));
DEFINE_COMPONENT(Check_BattleEffectManager, FIELDS(m_Templates, m_SEs),
                 ACTIONS(ShowSelectUI, ShowSelectEnemyCount, OnTouchPlayBtn, StartEffect));

namespace {

constexpr char CUTIN_TEST[] = "Battle/Cutin/Combo/CutinComboTest";
constexpr float WAIT_FOR_START = 3;
constexpr float CUTIN_SECONDS = 0.3f;
constexpr float BEFORE_2D_SECONDS = 0.7f;
constexpr float AFTER_END_SECONDS = 1;
constexpr float BACK_AFTER_SECONDS = 0.2f;

}  // namespace

Ref<BattleEffectCtrl> BattleEffectCtrl_Debug::Stage() const { return BattleEffectCtrl::Find(); }

// Only the part before the first underscore counts: 2DHeal_01 gives 2DHeal and is flat, while
// Ef_2D gives Ef and is not. A name without an underscore is tested whole, since substr then runs
// to the end.
bool BattleEffectCtrl_Debug::CheckIs2Dimension(const Template& effect) {
  const std::string name = effect.Name();
  return name.substr(0, name.find('_')).starts_with("2D");
}

void BattleEffectCtrl_Debug::StartMainSequence(Template effect, int enemyCount, std::function<void()> callback,
                                               bool isWaitForStart, bool isShowDamage) {
  m_SelectedTemplate = std::move(effect);
  m_EnemyCount = enemyCount;
  m_Action = std::move(callback);
  // A run begins only from Wait_State; in any other state no enemies are made and no loop is
  // started.
  if (m_State != EffectState::Wait_State) return;
  Debug::Log(" BattleEffectCtrl : StartMainSequence ");
  CreateTestEnemies();
  m_IsLoop = true;
  m_State = EffectState::CutIn_State;
  MainSequence(isWaitForStart, isShowDamage);
}

void BattleEffectCtrl_Debug::CreateTestEnemies() {
  const Ref<BattleEffectCtrl> stage = Stage();
  m_EnemyList.clear();
  const auto& slots = stage->figures.SlotsFor(m_EnemyCount);
  // The list can end up shorter than m_EnemyCount when there are fewer slots, so the copying of
  // materials in UIExit_State checks its size as well.
  for (int i = 0; i < m_EnemyCount && i < static_cast<int>(slots.size()); i++) {
    const Ref<SceneObject> enemy = KsCommon::AddChild(slots[i], m_EnemyTemplate);
    enemy->SetActive(true);
    m_EnemyList.push_back(enemy);
  }
}

void BattleEffectCtrl_Debug::DestroyTestEnemies() {
  for (const Ref<SceneObject>& enemy : m_EnemyList) {
    if (enemy) enemy->Destroy();
  }
  m_EnemyList.clear();
}

// One pass runs one state, with a frame between passes, until End_State clears m_IsLoop. The steps
// after the loop undo what the run may have changed: an animation event can have hidden the
// background, and the mask is made only for a 2D template.
Routine BattleEffectCtrl_Debug::MainSequence(bool isWaitForStart, bool isShowDamage) {
  if (isWaitForStart) co_await Seconds(WAIT_FOR_START);
  while (m_IsLoop) {
    co_await Step(isShowDamage);
    co_await NextFrame();
  }
  const Ref<BattleEffectCtrl> stage = Stage();
  stage->stgBGRoot->SetActive(true);
  if (m_2DEffectMask) std::exchange(m_2DEffectMask, nullptr)->Destroy();
}

// A 2D template goes from CutIn_State through CheckDimention_State and Effect2D_State to
// End_State. Any other goes from the check through UIExit_State, EffectStart_State,
// EffectWaitingEnd_State and UIEnter_State to End_State. Apart from End_State, a state sets the
// next one only after its waits, so EffectPause sees the state that is still playing.
Routine BattleEffectCtrl_Debug::Step(bool isShowDamage) {
  const Ref<BattleEffectCtrl> stage = Stage();
  const SkillEffectTimingSetting& timing = stage->Timing();
  switch (m_State) {
    case EffectState::Wait_State: break;
    case EffectState::CutIn_State: {
      m_CutInobject = KsCommon::AddChild(stage->_13UIEffectRoot, ResourceUtil::LoadTemplate(CUTIN_TEST));
      if (const Ref<Animator> animator = m_CutInobject->Get<Animator>()) animator->SetEnabled(true);
      co_await Seconds(CUTIN_SECONDS);
      m_State = EffectState::CheckDimention_State;
      break;
    }
    case EffectState::CheckDimention_State: {
      const bool flat = CheckIs2Dimension(m_SelectedTemplate);
      if (flat) m_2DEffectMask = stage->Show2DEffectMask();
      m_State = flat ? EffectState::Effect2D_State : EffectState::UIExit_State;
      break;
    }
    case EffectState::Effect2D_State: {
      co_await Seconds(BEFORE_2D_SECONDS);
      Vec3 at = TransformUtil::PositionFromOrigin(m_2DEffectPositionTarget);
      // The target marks the place for one side; for an enemy the effect is mirrored about the
      // origin, so an x of 200 becomes -200.
      if (m_Is2DSkillForEnemy) at.x = -at.x;
      m_EffectObject = KsCommon::AddChild(stage->_13UISkillEffectRoot, m_SelectedTemplate, at);
      co_await Seconds(stage->DelayBuffHealFor2D(m_SelectedTemplate));
      m_State = EffectState::End_State;
      break;
    }
    case EffectState::UIExit_State: {
      // A template that carries DontEnableCameraRoot keeps the camera root off for the whole run.
      stage->CameraRoot->SetActive(!m_SelectedTemplate.Get<DontEnableCameraRoot>());
      stage->DataRoot->SetActive(true);
      m_EffectObject = KsCommon::AddChild(stage->DataRoot, m_SelectedTemplate);
      m_EffectObject->SetActive(false);
      // Set anew on each 3D run, null included, so a reaction from the previous template does not
      // linger.
      m_CustomDamageReaction = m_EffectObject->Get<PlayDamageReactionAnimation>();
      if (m_CustomDamageReaction) {
        const auto& figures = m_CustomDamageReaction->StgEnemies();
        for (int i = 0; i < static_cast<int>(figures.size()); i++) {
          figures[i]->SetActive(i < m_EnemyCount);
          if (i >= m_EnemyCount || i >= static_cast<int>(m_EnemyList.size())) continue;
          const Ref<SceneObject> own = figures[i]->Find("RotateControl/Chara");
          const Ref<SceneObject> test = m_EnemyList[i]->Find("RotateControl/Chara");
          if (own && test) own->Get<Quad>()->SetMaterial(test->Get<Quad>()->GetMaterial());
        }
        // The test enemies go only after their materials are copied; from here the clip's own
        // figures stand in for them.
        DestroyTestEnemies();
      }
      m_RootAnimator->SetEnabled(true);
      m_RootAnimator->Play("RootUIEscape", 0);
      co_await Seconds(timing.DelayShow3DSkillEffect);
      m_State = EffectState::EffectStart_State;
      break;
    }
    case EffectState::EffectStart_State: {
      m_EffectObject->SetActive(true);
      if (const Ref<Animator> animator = m_EffectObject->Get<Animator>()) {
        animator->SetEnabled(true);
        animator->Play("SkillAnim", 0);
      }
      if (const auto cue = m_EffectObject->Get<PlaySEOnAnimationEvent>()) {
        cue->PlaySE.Add(this, [this] { PlaySkillSE(); });
      } else {
        PlaySkillSE();
      }
      if (const auto bg = m_EffectObject->Get<ChangeBGVisibilityOnAnimationEvent>()) {
        bg->BGVisibilityChanged.Add(this, [background = Ref(stage->stgBGRoot)](bool shown) {
          if (background) background->SetActive(shown);
        });
      }
      // The next state waits until this flag is lowered elsewhere, so it is raised before that
      // state is entered.
      BattleEffectCtrl::SetSkillEffectWaiting(true);
      Debug::Log(Concat("BattleEffectCtrl.SkillEffectWaiting:", BattleEffectCtrl::SkillEffectWaiting()));
      m_State = EffectState::EffectWaitingEnd_State;
      break;
    }
    case EffectState::EffectWaitingEnd_State: {
      co_await While([] { return BattleEffectCtrl::SkillEffectWaiting(); });
      SkillEffectSetting::DamagedEffect family = timing._GlobalDamagedEffect;
      float uiDelay = timing.DelayShowUI;
      if (const Ref<SkillEffectSetting> setting = m_EffectObject->Get<SkillEffectSetting>()) {
        if (setting->UseCustomDamagedEffect) family = setting->_DamagedEffect;
        if (setting->UseDelayShowUI) uiDelay = setting->_DelayShowUI;
      }
      // A clip with its own reaction has already replaced the test enemies. Otherwise they react
      // all at once here, without the staggered delays of phase2Impl, and each draws its own
      // number.
      if (!m_CustomDamageReaction) {
        for (const Ref<SceneObject>& enemy : m_EnemyList) {
          if (const Ref<Animator> animator = enemy->Get<Animator>()) {
            animator->SetEnabled(true);
            animator->Play(EnumName(family) + std::to_string(Random::Range(1, 4)), 0);
          }
        }
      }
      co_await Seconds(uiDelay);
      m_State = EffectState::UIEnter_State;
      break;
    }
    case EffectState::UIEnter_State: {
      m_RootAnimator->Play("RootUIReturnWithoutCharaView", 0);
      co_await Seconds(timing.DelayShowSkillName);
      // Without the damage number the wait before the figures' view is skipped too. TEST_DAMAGE
      // appears as 12,345,678.
      if (isShowDamage) {
        const Ref<SceneObject> number = KsCommon::AddChild(stage->_13UIEffectRoot, stage->DamagePlayerSkillTemplate);
        number->GetInChildren<SpriteLabel>()->SetText(ToText(TEST_DAMAGE, "#,0"));
        co_await Seconds(timing.DelayReturnCharaView);
      }
      m_RootAnimator->Play("RootUIReturnCharaView", 0);
      m_State = EffectState::End_State;
      break;
    }
    case EffectState::End_State: {
      DestroyTestEnemies();
      if (m_EffectObject) std::exchange(m_EffectObject, nullptr)->Destroy();
      if (m_CutInobject) std::exchange(m_CutInobject, nullptr)->Destroy();
      stage->CameraRoot->SetActive(false);
      stage->DataRoot->SetActive(false);
      m_IsLoop = false;
      // The loop flag and the state are reset before the wait, and the callback comes last, a
      // second after the objects are destroyed.
      m_State = EffectState::Wait_State;
      co_await Seconds(AFTER_END_SECONDS);
      if (m_Action) m_Action();
      break;
    }
  }
}

void BattleEffectCtrl_Debug::PlaySkillSE() {
  if (m_SeName.empty()) return;
  Debug::Log("PLAY " + m_SeName);
  AudioManager::PlaySE(m_SeName);
}

void BattleEffectCtrl_Debug::Update() {
  if (Touches::Began()) EffectPause();
}

void BattleEffectCtrl_Debug::EffectPause() {
  Debug::Log(std::string(40, '~'));
  const bool pausable = m_State == EffectState::Effect2D_State || m_State == EffectState::EffectStart_State ||
                        m_State == EffectState::EffectWaitingEnd_State;
  // Pausing works in three states only: there a touch flips the flag, so the time scale goes 1, 0,
  // 1. In any other state a touch makes the flag false and sets the scale back to 1.
  m_IsPause = pausable && !m_IsPause;
  Clock::SetTimeScale(m_IsPause ? 0 : 1);
}

void Check_BattleEffectManager::Awake() {
  if (!m_Templates.empty()) Select(0);
  m_TemplatePopupList->SetText(m_SelectedTemplate ? m_SelectedTemplate.Name() : "");
  m_EnemyNumPopupList->SetText(m_EnemyCountNumArray.at(m_EnemyCount));
}

void Check_BattleEffectManager::Select(int index) {
  m_SelectedTemplate = m_Templates.at(index);
  m_TemplatePopupList->SetText(m_SelectedTemplate.Name());
  // m_SEs may be shorter than m_Templates, so the index is checked here, while at() above throws
  // on a bad one.
  if (index < static_cast<int>(m_SEs.size())) m_NormalEffectCtrl()->SetSeName(m_SEs[index]);
}

void Check_BattleEffectManager::ShowSelectUI() {
  std::vector<std::string> names;
  for (const Template& each : m_Templates) names.push_back(each.Name());
  Picker::show(names, Bind(this, [this](std::int64_t index) { Select(static_cast<int>(index)); }), "Select Effect");
}

void Check_BattleEffectManager::ShowSelectEnemyCount() {
  Picker::show(m_EnemyCountNumArray,
               Bind(this,
                    [this](std::int64_t index) {
                      // The entries run from 0 to 5 in order, so the picked index is itself the
                      // enemy count: the entry 3 has index 3.
                      m_EnemyCount = static_cast<int>(index);
                      m_EnemyNumPopupList->SetText(m_EnemyCountNumArray.at(m_EnemyCount));
                    }),
               "Select Enemy Count");
}

void Check_BattleEffectManager::OnTouchPlayBtn() {
  for (const Template& each : m_Templates) Debug::Log(each.Name() + " / " + m_TemplatePopupList->PlainText());
  MoveUI(m_UIExitPos, false, true);
}

// The back part is hidden before the panel moves out and shown only once it has moved in.
// StartEffect comes after the move, so the effect does not play under a moving panel.
Routine Check_BattleEffectManager::MoveUI(Vec3 to, bool showBack, bool thenStart) {
  if (!showBack) m_UIContainerBack->SetActive(false);
  co_await Tween::MoveTo(m_UIContainer, to, {.duration = UI_MOVE_SECONDS});
  if (showBack) m_UIContainerBack->SetActive(true);
  if (thenStart) StartEffect();
}

// BattleEffectCtrl_Debug has already waited a second before its callback, so after its run the
// panel starts back about 1.2 seconds after the objects are destroyed.
Routine Check_BattleEffectManager::MoveBack() {
  co_await Seconds(BACK_AFTER_SECONDS);
  co_await MoveUI(m_UIEnterPos, true, false);
}

void Check_BattleEffectManager::StartEffect() {
  // The dragon player is given the template and the callback alone; the enemy count and the other
  // toggles are not passed to it.
  if (m_IsDragonBattle->IsOn()) {
    dragonBattleEffectCtrl->StartMainSequence(m_SelectedTemplate, Bind(this, [this] { MoveBack(); }));
    return;
  }
  const Ref<BattleEffectCtrl> stage = BattleEffectCtrl::Find();
  const bool night = m_IsNight->IsOn();
  stage->StageBackground()->Find("stgBGNoon")->SetActive(!night);
  stage->StageBackground()->Find("stgBGNight")->SetActive(night);
  // Set before the start, because Effect2D_State reads it to choose the side.
  m_NormalEffectCtrl()->m_Is2DSkillForEnemy = m_Is2DSkillForEnemy->IsOn();
  m_NormalEffectCtrl()->StartMainSequence(m_SelectedTemplate, m_EnemyCount, Bind(this, [this] { MoveBack(); }),
                                          m_IsWaitForStart->IsOn(), m_IsShowDamage->IsOn());
}

void BattleEffectTestPage::Start() {
  BasePage::Start();
  if (const Ref<BattleEffectCtrl> stage = BattleEffectCtrl::Find()) stage->AttachScreen({.RootAnimator = rootAnimator});
  if (const auto king = BattleEffectCtrlForGuildBattleEventKing::Find())
    king->AttachScreen({.RootAnimator = rootAnimator});
}

void BattleEffectTestPage::OnClickFriendAttackTest() {
  Object()->FindById("TestSetting")->Get<BattleEffectTestSetting>()->FriendAttackTest();
}

void BattleEffectTestPage::OnClickDragonAttackTest() {
  Object()->FindById("Dragon3D")->SetActive(true);
  Object()->FindById("TestSetting")->Get<BattleEffectTestSetting>()->DragonAttackTest();
}

// Numbers 0 to 2 belong to the check on this page and 3 to 7 to the king's. Test 4, for example,
// starts the king's heart-ready effect and then waits on king->Playing(), which is read after the
// start so that it can refer to the test just begun. The panel stays hidden until that wait ends.
Routine BattleEffectTestPage::Run(int test) {
  const Ref<Check_BattleEffect> check = Get<Check_BattleEffect>();
  uiContainer->SetActive(false);
  uiContainerBack->SetActive(false);
  if (test == 0) check->SkillEffectTest();
  if (test == 1) check->HeartReadyEffectTest();
  if (test == 2) check->HeartEffectTest();
  const auto king = Object()->FindById("KingTest")->Get<Check_BattleEffectForGuildBattleEventKing>();
  if (test == 3) king->SkillEffectTest();
  if (test == 4) king->HeartReadyEffectTest();
  if (test == 5) king->HeartEffectTest();
  if (test == 6) king->HeartEffectForAtlasTest();
  if (test == 7) king->SpecialTest();
  co_await Ended(test < 3 ? check->Playing() : king->Playing());
  uiContainer->SetActive(true);
  uiContainerBack->SetActive(true);
}

}  // namespace olvane
