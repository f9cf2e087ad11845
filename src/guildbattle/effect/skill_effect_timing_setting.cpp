/*
 * Registers the shared timings of the battle effects as component fields. CutinWaitSeconds picks
 * among the ComboCutinWaitSecs values by effect type and card count, and PlayDragonSizeSE takes
 * the three DelayPlayDragonSize delays.
 */
#include "guildbattle/effect/skill_effect_timing_setting.h"

namespace olvane {

// The names must match the class's members letter for letter, DelayDragonInvokePeiodTime included.
// The waits ending in For2D serve 2D skills, those without it 3D ones.
DEFINE_COMPONENT(SkillEffectTimingSetting,
                 FIELDS(DelayShowSkillName, ComboCutinWaitSecs1, ComboCutinWaitSecs2, ComboCutinWaitSecs3,
                        ComboCutinWaitSecs4, ComboCutinWaitSecs5, ComboCutinWaitSecsForChain, ComboCutinWaitSecs1For2D,
                        ComboCutinWaitSecs2For2D, ComboCutinWaitSecs3For2D, ComboCutinWaitSecs4For2D,
                        ComboCutinWaitSecs5For2D, DelayShow3DSkillEffect),
                 FIELDS(DelayTimesShowSecondDamagedEffect, DelayHideSkillName, DelayShowDamageCount,
                        DelayReturnCharaView, DelayShowBPGainLightEffect, DelayMovingBPGainLightEffect,
                        DurationMovingBPGainLightEffect, BPGainLightPoints, DelayShowUI,
                        _GlobalDelayBuffHealEffectFor2D, DelayHideSkillNameFor2D, DelayBuffHealEffect),
                 FIELDS(DelayBuffHealEffectForNoDamage, DelayHideUIForEiyuKikan, DelayDebuffEffect,
                        _GlobalDamagedEffect, DelayPlayDragonReadySE, DelayPlayDragonSizeSSE, DelayPlayDragonSizeMSE,
                        DelayPlayDragonSizeLSE, DelayDragonInvokeInstantTime, DelayDragonInvokePeiodTime));

}  // namespace olvane
