/*
 * Registers the settings that sit on skill effects and lets an effect's clip end the battle's wait
 * by calling TurnSkillEffectWaiting as an action.
 */
#include "guildbattle/effect/skill_effect_setting.h"

#include "guildbattle/effect/battle_effect_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(SkillEffectSetting,
                 FIELDS(UseCustomDelayTiemsShowSecondDamagedEffect, DelayTimesShowSecondDamagedEffect,
                        UseCustomDamagedEffect, _DamagedEffect, UseDelayShowUI, _DelayShowUI),
                 ACTIONS(TurnSkillEffectWaiting));
DEFINE_COMPONENT(SkillEffectSettingFor2D, FIELDS(UseCustomDelayBuffHealEffectFor2D, DelayBuffHealEffectFor2D));
DEFINE_COMPONENT(Skill2DEffectTargetPartition);

// Clears the flag through a static function, so the effect needs no reference to the controller
// that plays it.
void SkillEffectSetting::TurnSkillEffectWaiting() { BattleEffectCtrl::SetSkillEffectWaiting(false); }

}  // namespace olvane
