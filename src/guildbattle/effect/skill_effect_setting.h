#pragma once

#include <vector>

#include "base/enum.h"
#include "engine/scene/component.h"

namespace olvane {

// On the root of every 3D skill effect: what this effect changes of the shared pacing, and the moment at which its
// clip gives the battle sequence back.
class SkillEffectSetting : public Component {
  COMPONENT(SkillEffectSetting, Component);

 public:
  // The family of the enemies' reaction states: DamageA1 to DamageC3.
  NESTED_ENUM(DamagedEffect, DamageA = 0, DamageB = 1, DamageC = 2);

  bool UseCustomDelayTiemsShowSecondDamagedEffect = false;
  std::vector<float> DelayTimesShowSecondDamagedEffect;
  bool UseCustomDamagedEffect = false;
  DamagedEffect _DamagedEffect = DamagedEffect::DamageA;
  bool UseDelayShowUI = false;
  float _DelayShowUI = 0;

  // Called by the clip "SkillAnim".
  void TurnSkillEffectWaiting();
};

// On a 2D skill effect that heals or buffs at its own pace.
class SkillEffectSettingFor2D : public Component {
  COMPONENT(SkillEffectSettingFor2D, Component);

 public:
  bool UseCustomDelayBuffHealEffectFor2D = false;
  float DelayBuffHealEffectFor2D = 0;
};

// The parts of a 2D effect meant for allies and for enemies.
class Skill2DEffectTargetPartition : public Component {
  COMPONENT(Skill2DEffectTargetPartition, Component);

 public:
  Wired<SceneObject> EffectForAlly{this, "EffectForAlly", Need::Optional};
  Wired<SceneObject> EffectForEnemy{this, "EffectForEnemy", Need::Optional};
};

}  // namespace olvane
