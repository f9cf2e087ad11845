/*
 * Plays one chosen effect through a fixed chain of states: cut-in, UI exit, effect start, wait for
 * its end, UI return and cleanup. StartMainSequence stores the template and callback and sets the
 * first state; MainSequence then handles one state per pass, with at least a frame between passes.
 * The wait for the effect's end relies on a static flag in BattleEffectCtrl, which is raised here
 * and has to be lowered from elsewhere.
 */
#include "guildbattle/effect/dragon_battle_effect_ctrl_debug.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "framework/scene_operations.h"
#include "guildbattle/effect/battle_effect_behaviours.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/skill_effect_setting.h"
#include "guildbattle/effect/skill_effect_timing_setting.h"

namespace olvane {
namespace {

constexpr float CUTIN_SECONDS = 0.3f;
constexpr float AFTER_END_SECONDS = 1;

}  // namespace

DEFINE_COMPONENT(DragonBattleEffectCtrl_Debug, FIELDS(SkillCutinComboTemplate));

// The sequence plays through this source without a null check, so Awake must run before
// StartMainSequence.
void DragonBattleEffectCtrl_Debug::Awake() { m_SkillSESource = Object()->AddComponent<AudioSource>(); }

// The loop flag and the state must be set before MainSequence is called, which would otherwise end
// at once or begin in the wrong state.
void DragonBattleEffectCtrl_Debug::StartMainSequence(Template effect, std::function<void()> callback) {
  m_SelectedTemplate = std::move(effect);
  m_Callback = std::move(callback);
  m_IsLoop = true;
  m_State = EffectState::CutIn_State;
  MainSequence();
}

Routine DragonBattleEffectCtrl_Debug::MainSequence() {
  while (m_IsLoop) {
    switch (m_State) {
      case EffectState::Wait_State: break;
      case EffectState::CutIn_State:
        m_CutInobject = KsCommon::AddChild(m_13UIEffectRoot, SkillCutinComboTemplate);
        if (const Ref<Animator> animator = m_CutInobject->Get<Animator>()) animator->SetEnabled(true);
        co_await Seconds(CUTIN_SECONDS);
        m_State = EffectState::UIExit_State;
        break;
      case EffectState::UIExit_State: {
        m_CameraRoot->SetActive(!m_SelectedTemplate.Get<DontEnableCameraRoot>());
        m_DataRoot->SetActive(true);
        m_EffectObject = KsCommon::AddChild(m_DataRoot, m_SelectedTemplate);
        // The effect is created early but kept inactive, so that it stays hidden until the UI has
        // had DelayShow3DSkillEffect seconds to leave.
        m_EffectObject->SetActive(false);
        m_RootAnimator->SetEnabled(true);
        m_RootAnimator->Play("RootUIEscape", 0);
        co_await Seconds(m_SkillEffectTimingSetting->DelayShow3DSkillEffect);
        m_State = EffectState::EffectStart_State;
        break;
      }
      case EffectState::EffectStart_State: {
        m_EffectObject->SetActive(true);
        const Ref<Animator> animator = m_EffectObject->Get<Animator>();
        animator->SetEnabled(true);
        animator->Play("SkillAnim", 0);
        const Ref<AudioSource> sound = m_SkillSESource;
        // An effect with this component times its own sound by an animation event; for others the
        // sound starts together with the animation, provided a clip is set.
        if (const Ref<PlaySEOnAnimationEvent> cue = m_EffectObject->Get<PlaySEOnAnimationEvent>()) {
          cue->PlaySE.Add(Object(), [sound] {
            if (sound) sound->Play();
          });
        } else if (sound->GetClip()) {
          sound->Play();
        }
        if (const Ref<ChangeBGVisibilityOnAnimationEvent> cue =
                m_EffectObject->Get<ChangeBGVisibilityOnAnimationEvent>()) {
          const Ref<SceneObject> background = m_StgBGRoot;
          cue->BGVisibilityChanged.Add(Object(), [background](bool visible) {
            if (background) background->SetActive(visible);
          });
        }
        // The flag has to be up before the next state, whose wait would otherwise be over
        // immediately.
        BattleEffectCtrl::SetSkillEffectWaiting(true);
        m_State = EffectState::EffectWaitingEnd_State;
        break;
      }
      case EffectState::EffectWaitingEnd_State: {
        co_await While([] { return BattleEffectCtrl::SkillEffectWaiting(); });
        m_Dragon->Play("DamageA", 0);
        // The effect object may be gone by now, so it is tested first. Its own delay applies only
        // with UseDelayShowUI; in the other cases the shared timing setting decides.
        const Ref<SkillEffectSetting> setting = m_EffectObject ? m_EffectObject->Get<SkillEffectSetting>() : nullptr;
        co_await Seconds(setting && setting->UseDelayShowUI ? setting->_DelayShowUI
                                                            : m_SkillEffectTimingSetting->DelayShowUI);
        m_State = EffectState::UIEnter_State;
        break;
      }
      case EffectState::UIEnter_State:
        m_RootAnimator->Play("RootUIReturn", 0);
        co_await Seconds(m_SkillEffectTimingSetting->DelayBuffHealEffectForNoDamage);
        m_State = EffectState::End_State;
        break;
      case EffectState::End_State:
        if (m_EffectObject) m_EffectObject->Destroy();
        if (m_CutInobject) m_CutInobject->Destroy();
        // This ends the loop after the current pass, so the callback still runs, one second after
        // the cleanup.
        m_IsLoop = false;
        m_State = EffectState::Wait_State;
        co_await Seconds(AFTER_END_SECONDS);
        if (m_Callback) m_Callback();
        break;
    }
    co_await NextFrame();
  }
  // An effect's cue may have left the background hidden, so it is switched back on here.
  m_StgBGRoot->SetActive(true);
}

}  // namespace olvane
