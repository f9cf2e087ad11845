/*
 * Holds the state of one developer run of the dragon battle's effect sequence: the step reached,
 * the chosen template, the caller's callback and the objects in play. StartMainSequence takes the
 * template and the callback, and outside code can follow the run through State().
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace olvane {

// Named here only as arguments of Wired and Ref, so declarations do in place of their headers.
class Animator;
class AudioSource;
class SkillEffectTimingSetting;

// For developers: plays one skill effect against a dragon as the dragon battle stages it, with the battle's timings,
// then calls back.
class DragonBattleEffectCtrl_Debug : public Component {
  COMPONENT(DragonBattleEffectCtrl_Debug, Component);

 public:
  // Without explicit values the steps count from Wait_State = 0 to End_State = 6; a step put in
  // between renumbers those after it.
  enum class EffectState {
    Wait_State,
    CutIn_State,
    UIExit_State,
    EffectStart_State,
    EffectWaitingEnd_State,
    UIEnter_State,
    End_State
  };

  void StartMainSequence(Template effect, std::function<void()> callback);
  EffectState State() const { return m_State; }

 private:
  void Awake() override;
  Routine MainSequence();

  Wired<SkillEffectTimingSetting> m_SkillEffectTimingSetting{this, "SkillEffectTimingSetting"};
  Wired<Animator> m_RootAnimator{this, "DragonRootAnimator"};
  Wired<SceneObject> m_CameraRoot{this, "CameraRoot"};
  Wired<SceneObject> m_DataRoot{this, "DataRoot"};
  Wired<Animator> m_Dragon{this, "Dragon"};
  Wired<SceneObject> m_13UIEffectRoot{this, "UIEffectRoot"};
  Wired<SceneObject> m_StgBGRoot{this, "StgBGRoot"};
  Template SkillCutinComboTemplate;

  EffectState m_State = EffectState::Wait_State;
  std::function<void()> m_Callback;
  Template m_SelectedTemplate;
  Ref<SceneObject> m_EffectObject;
  Ref<SceneObject> m_CutInobject;
  Ref<AudioSource> m_SkillSESource;
  bool m_IsLoop = true;
};

}  // namespace olvane
