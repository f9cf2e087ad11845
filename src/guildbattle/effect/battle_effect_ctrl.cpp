/*
 * Plays one battle action as a chain of steps. startEffect launches the sequence, which opens the
 * stage, places the targets, plays the cut-in, takes a 2D or a 3D branch, and ends with the buff
 * labels and a reset of the stage. The caller's input block and a hold on display updates travel
 * together in one release. FinishSkipped brings stage and page back to rest when an action is cut
 * short, and dragon breaks are passed on to BattleHeartEffects.
 */
#include "guildbattle/effect/battle_effect_ctrl.h"

#include "base/per_run.h"
#include "engine/animation/animator.h"
#include "engine/input/touch_area.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "framework/scene_operations.h"
#include "guildbattle/effect/battle_effect_behaviours.h"
#include "guildbattle/effect/battle_heart_effects.h"
#include "guildbattle/effect/effect_steps.h"
#include "guildbattle/effect/skill_effect_timing_setting.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/skill.h"
#include "shell/sound/audio_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {

DEFINE_COMPONENT(BattleEffectCtrl,
                 FIELDS(WaitCutinFaceLoad, DragonPrepareTemplate, SubDragonPrepareTemplate, SkillNameTemplate,
                        SkillCutinChainTemplate, SkillCutinComboTemplates, DamagePlayerSkillTemplate,
                        _2DEffectMaskTemplate),
                 FIELDS(EnemyBuffEffectTemplate_L, EnemyBuffEffectTemplate_S, PlayerBuffEffectTemplate_L,
                        PlayerBuffEffectTemplate_S, EnemyDeBuffEffectTemplate_L, EnemyDeBuffEffectTemplate_S,
                        PlayerDeBuffEffectTemplate_L, PlayerDeBuffEffectTemplate_S));

namespace {

// The stage camera draws below the page, and above it while the page's interface makes way.
constexpr int STAGE_ORDER = 2;
constexpr int STAGE_OVER_PAGE_ORDER = 12;

// Which of the five hit slots play, by the number of enemies hit.
constexpr std::array<std::array<bool, 5>, 5> HIT_PATTERN{{
    {true, false, false, false, false},
    {true, false, false, true, false},
    {true, false, true, false, true},
    {true, true, true, true, false},
    {true, true, true, true, true},
}};

}  // namespace

// The object's name decides, as the type alone could match more than one component.
Ref<BattleEffectCtrl> BattleEffectCtrl::Find() {
  for (const Ref<BattleEffectCtrl>& found : World::FindComponents<BattleEffectCtrl>()) {
    if (found->Object()->Name() == "3DObjRoot") return found;
  }
  return nullptr;
}

void BattleEffectCtrl::PlayCommonSE(int id) { AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::Common, id); }

void BattleEffectCtrl::Awake() {
  BattleEffectStage::Awake();
  // Row n lights n + 1 slots: row 2, for three enemies hit, lights slots 0, 2 and 4.
  hitEffectActiveIndexes = HIT_PATTERN;
}

void BattleEffectCtrl::AttachScreen(BattleScreenParts parts) { screen = std::move(parts); }

void BattleEffectCtrl::PlayRoot(const char* state) const {
  // Without an attached page there is no animator to play, but the camera's order below is still
  // set.
  if (screen.RootAnimator) {
    screen.RootAnimator->SetEnabled(true);
    screen.RootAnimator->Play(state, 0);
  }
  // While the interface makes way, the stage draws over the page: whatever the page leaves behind is covered.
  const std::string_view name = state;
  // Inactive objects are searched too, because reset3DStatus leaves the camera's root switched off
  // between actions.
  const Ref<Camera> camera = CameraRoot->GetInChildren<Camera>(Inactive::Include);
  if (!camera) return;
  if (name == "RootUIEscape") camera->SetOrder(STAGE_OVER_PAGE_ORDER);
  // The prefix covers all the return states, with or without the character view. States such as
  // "RootUIBPPlayerCountUp" leave the order as it is.
  if (name.starts_with("RootUIReturn")) camera->SetOrder(STAGE_ORDER);
}

Routine BattleEffectCtrl::startEffect(std::shared_ptr<EffectParameter> ep, Action cancelBlock) {
  // Copied here because the next line moves ep away.
  playing = ep;
  sequence = startEffectImpl(std::move(ep), std::move(cancelBlock));
  return sequence;
}

Routine BattleEffectCtrl::startEffectImpl(std::shared_ptr<EffectParameter> ep, Action cancelBlock) {
  // The caller's block goes, and the sequence lets the displays move again, once: at the step below that lets the
  // player back in, or when this sequence ends in any other way.
  const UIUpdateHold display = GuildDataManager::HoldUIUpdate();
  const ReleaseOnce release(Bind(this, [cancelBlock = std::move(cancelBlock), display] {
    if (cancelBlock) cancelBlock();
    display.Release();
  }));
  // The member gets only a weak handle. A strong one would outlive the sequence and keep the
  // release from running when the sequence ends early.
  letPlayerIn = release.Weakly();

  // Clears what an earlier action's 2D effect may have left, before this action makes its own.
  if (_2DEffectMask) std::exchange(_2DEffectMask, nullptr)->Destroy();
  std::exchange(_2DEffectEnumerator, Routine()).Stop();
  const Template effect = ep->GetSkillEffectTemplate();
  OpenStage(effect);
  // An all-front battle puts the pictures on the figures as it places them, by the order of the hits.
  bool pictured = false;
  // An effect with PlayDamageReactionAnimation brings its own enemy figures, so the stage's are
  // not placed. An action without an effect template still places them.
  if (!effect || !effect.Get<PlayDamageReactionAnimation>()) pictured = co_await PlaceTargets(ep);

  HidesBPandVSEffect(false);
  MoveScrollViewHome();

  const Rec<Skill> skill = ep->GetSkill();
  // Healing skills skip the cut-in; an action without a skill gets it.
  if (!skill || !skill->IsHeal()) {
    cutin = phase1(ep);
    co_await cutin;
  }

  // An action without a skill comes this way too, and then only waits half a second before the
  // skill name is hidden.
  if (!skill || !skill->IsEffect3d()) {
    const bool has2D = skill && skill->IsEffect2d();
    ShowBPandVSEffect();
    // Lets the player in before the 2D effect plays, unlike the 3D branch, which holds on until
    // the effect has given way.
    release();
    if (has2D) {
      _2DEffectMask = Show2DEffectMask();
      const auto test = std::dynamic_pointer_cast<EffectParameterForTest>(ep);
      _2DEffectEnumerator = test ? effect2DPhase1ForTest(test) : effect2DPhase1(ep);
      co_await _2DEffectEnumerator;
      hideSkillName(Timing().DelayHideSkillNameFor2D);
    } else {
      co_await Seconds(0.5f);
      hideSkillName(0);
    }
    display.Release();
  } else {
    // An all-front battle has already put the pictures on, and the tutorial battle gets its own
    // through BeforeInitForTutorial.
    if (!TutorialManager::NowTutorial() && !pictured) co_await setStgEnemiesTexture();
    // Set before the routine starts, since setting it afterwards could overwrite an early clear
    // and leave the wait without an end. The sequence waits for this flag and not for the routine
    // to finish.
    Wait3DEffectEnumerator = true;
    _3DEffectEnumerator = phase2Impl(ep);
    co_await While([this] { return Wait3DEffectEnumerator; });

    // Both branches below pass on copies that share a single run. Should a delayed step be
    // dropped, the page's effects still come back and the player is let in once the last copy
    // goes.
    const ReleaseOnce enableUI(Bind(this, [this, release] {
      ShowBPandVSEffect();
      release();
    }));
    // A total of 0 shows no count, so the page returns whole after a short delay. From 1 upwards
    // the damage is counted and showBP takes over letting the player in.
    if (ep->GetTotalDamage() < 1) {
      PlayRoot("RootUIReturn");
      co_await Seconds(Timing().DelayBuffHealEffectForNoDamage);
      delayAction(0.3f, [enableUI] { enableUI(); });
    } else {
      PlayRoot("RootUIReturnWithoutCharaView");
      co_await Seconds(Timing().DelayShowDamageCount);
      showBP(ep, enableUI);
      co_await Seconds(Timing().DelayBuffHealEffect);
    }
  }

  buffEffectEnumerator = showBuffEffect(ep);
  co_await buffEffectEnumerator;
  // Waits for the buff labels, because the reset switches off the stage they follow on from.
  reset3DStatus();
}

Coroutine<bool> BattleEffectCtrl::PlaceTargets(std::shared_ptr<EffectParameter> ep) {
  const std::vector<EffectParameter::DamageTarget> targets = ep->DamageTargetList();
  // Also guarantees that targets.front() below has an element.
  if (targets.empty()) co_return false;
  const auto test = std::dynamic_pointer_cast<EffectParameterForTest>(ep);
  const Rec<Skill> skill = ep->GetSkill();
  const bool innerFire = skill && skill->IsInternalFire();
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  // Tested first, so an all-front battle takes this path even for a test action or an
  // internal-fire skill. The state may be null, and then the ordinary placing applies.
  if (state && state->GuildBattle && state->IsAllFront()) {
    co_await appearTargetEnemiesForAllFront(targets);
    co_return true;
  }
  if (test && !innerFire) {
    co_await appearTargetEnemiesForTest(test->GetTargetCount(), test->GetTargetCardIds());
  } else if (test) {
    appearTargetEnemiesForTestAndInnerFire();
  } else if (innerFire) {
    // Internal fire shows one target only, the first, together with the member who betrayed.
    apperTargetEnemiesForInnerFire(targets.front().first, ep->GetBetrayer());
  } else {
    appearTargetEnemies(targets);
  }
  co_return false;
}

void BattleEffectCtrl::MoveScrollViewHome() const {
  if (const Ref<SceneObject>& view = CutinView()) view->SetLocalY(0);
}

const Ref<SceneObject>& BattleEffectCtrl::CutinView() const {
  return screen.ScrollView ? screen.ScrollView : stageScrollView;
}

// Callers use the result without a null check, so BattleHeartEffects has to sit on the same
// object.
Ref<BattleHeartEffects> BattleEffectCtrl::Hearts() const { return Get<BattleHeartEffects>(); }

Routine BattleEffectCtrl::InvokeHeartReady(std::int64_t id, bool isTest, bool isSub, Action onEnd) {
  return InvokeHeartReadyImpl(id, isTest, isSub, std::move(onEnd));
}

Routine BattleEffectCtrl::InvokeHeartReadyImpl(std::int64_t id, bool isTest, bool isSub, Action onEnd) {
  return Hearts()->Prepare(id, isTest, isSub, std::move(onEnd));
}

void BattleEffectCtrl::HeartEffect(Rec<UserBeastHeart> userBeastHeart, bool isEnemy, Action onEnd) {
  Hearts()->Fire(std::move(userBeastHeart), isEnemy, std::move(onEnd));
}

Routine BattleEffectCtrl::heartEffectImpl(Rec<Beast> beast, Rec<Heart> heart, int level, bool isEnemy, Action onEnd) {
  return Hearts()->Cutin(std::move(beast), std::move(heart), level, isEnemy, std::move(onEnd));
}

// The figures go first, since switching DataRoot on would otherwise bring them up beside the
// preparation. The caller keeps the returned object and gives it to HideDragonPrepare.
Ref<SceneObject> BattleEffectCtrl::ShowDragonPrepare(bool isSub) {
  hideTargetEnemies();
  DataRoot->SetActive(true);
  return KsCommon::AddChild(Object(), isSub ? SubDragonPrepareTemplate : DragonPrepareTemplate);
}

void BattleEffectCtrl::HideDragonPrepare(const Ref<SceneObject>& prepare) {
  DataRoot->SetActive(false);
  prepare->Destroy();
}

void BattleEffectCtrl::ShowDragonButtons(bool shown) const {
  for (const Ref<SceneObject>& effect : {screen.PlayerDragonButtonEffect, screen.EnemyDragonButtonEffect}) {
    if (effect) effect->SetActive(shown);
  }
}

void BattleEffectCtrl::ShowBPandVSEffect() {
  if (screen.BPEffect) screen.BPEffect->SetActive(true);
  if (screen.VSEffect) screen.VSEffect->SetActive(true);
}

void BattleEffectCtrl::HidesBPandVSEffect(bool onlyVSHide) {
  if (screen.VSEffect) screen.VSEffect->SetActive(false);
  if (!onlyVSHide && screen.BPEffect) screen.BPEffect->SetActive(false);
}

void BattleEffectCtrl::FinishSkipped(std::shared_ptr<EffectParameter> unshownDamage) {
  // The routine stops before its mask is destroyed, so it cannot go on using it.
  std::exchange(_2DEffectEnumerator, Routine()).Stop();
  if (_2DEffectMask) std::exchange(_2DEffectMask, nullptr)->Destroy();
  reset3DStatus();
  PlayRoot("RootUIReturn");
  ShowBPandVSEffect();
  // Null means that no damage is still owed to the player. The threshold matches startEffectImpl,
  // so a total of 0 shows no number here either.
  if (unshownDamage && unshownDamage->GetTotalDamage() >= 1) {
    EffectSteps::ShowDamageNumber(_13UIEffectRoot, DamagePlayerSkillTemplate, unshownDamage->GetTotalDamage());
  }
}

// The 2D mask is this class's own, so the base's answer does not cover it.
bool BattleEffectCtrl::PresentationInSight() const {
  return BattleEffectStage::PresentationInSight() || (_2DEffectMask && _2DEffectMask->ActiveSelf());
}

void BattleEffectCtrl::reset3DStatus() {
  hideTargetEnemies();
  // Taking the callback empties the member before the call, so a second reset does not run it
  // again.
  if (cameraReset) cameraReset.Take()();
  CameraRoot->SetActive(false);
  DataRoot->SetActive(false);
  stgBGRoot->SetActive(true);
  // The root was switched off just above, so the search must include inactive objects. This also
  // restores the order when an action is cut short after the interface made way.
  if (const Ref<Camera> camera = CameraRoot->GetInChildren<Camera>(Inactive::Include)) camera->SetOrder(STAGE_ORDER);
}

}  // namespace olvane
