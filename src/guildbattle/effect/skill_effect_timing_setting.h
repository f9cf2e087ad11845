#pragma once

#include <vector>

#include "base/geometry.h"
#include "engine/scene/component.h"
#include "guildbattle/effect/skill_effect_setting.h"

namespace olvane {

// The pacing of every battle action's presentation, in seconds. Its values are data: they are set on the stage's
// template, and an effect may override a few through its `SkillEffectSetting`.
class SkillEffectTimingSetting : public Component {
  COMPONENT(SkillEffectTimingSetting, Component);

 public:
  float DelayShowSkillName = 0;
  float ComboCutinWaitSecs1 = 0;
  float ComboCutinWaitSecs2 = 0;
  float ComboCutinWaitSecs3 = 0;
  float ComboCutinWaitSecs4 = 0;
  float ComboCutinWaitSecs5 = 0;
  float ComboCutinWaitSecsForChain = 0;
  float ComboCutinWaitSecs1For2D = 0;
  float ComboCutinWaitSecs2For2D = 0;
  float ComboCutinWaitSecs3For2D = 0;
  float ComboCutinWaitSecs4For2D = 0;
  float ComboCutinWaitSecs5For2D = 0;
  float DelayShow3DSkillEffect = 0;
  // Entry k - 1 is the wait before the reaction of the (k + 1)-th target hit.
  std::vector<float> DelayTimesShowSecondDamagedEffect;
  float DelayHideSkillName = 0;
  float DelayShowDamageCount = 0;
  float DelayReturnCharaView = 0;
  float DelayShowBPGainLightEffect = 0;
  float DelayMovingBPGainLightEffect = 0;
  float DurationMovingBPGainLightEffect = 0;
  // The battle-point light starts at the height of the first, flies through all three and bursts at the last.
  std::vector<Vec2> BPGainLightPoints{Vec2(0), Vec2(0), Vec2(0)};
  float DelayShowUI = 0;
  float _GlobalDelayBuffHealEffectFor2D = 0;
  float DelayHideSkillNameFor2D = 0;
  float DelayBuffHealEffect = 0;
  float DelayBuffHealEffectForNoDamage = 0;
  float DelayHideUIForEiyuKikan = 0;
  float DelayDebuffEffect = 0;
  SkillEffectSetting::DamagedEffect _GlobalDamagedEffect = SkillEffectSetting::DamagedEffect::DamageA;
  float DelayPlayDragonReadySE = 0;
  float DelayPlayDragonSizeSSE = 0;
  float DelayPlayDragonSizeMSE = 0;
  float DelayPlayDragonSizeLSE = 0;
  float DelayDragonInvokeInstantTime = 0;
  float DelayDragonInvokePeiodTime = 0;
};

}  // namespace olvane
