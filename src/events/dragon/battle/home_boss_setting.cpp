/*
 * Registers the boss battle's tuning values as component fields and picks the camera shake that
 * belongs to one of the dragon's impacts. The values are public members that can be read directly;
 * the numbered shake sets can also be reached through three methods that take the impact count.
 * Those methods make the same choice, so the two ranges and the duration of one impact come from
 * one set. They only read the fields and keep no state between calls.
 */
#include "events/dragon/battle/home_boss_setting.h"

namespace olvane {

// The names must match the header's members letter for letter, including spellings such as Deley
// and Shiled. The groups follow the header's order, with its last section split into cameras,
// impact timing and shield. Most values start at 0, while the numbered shakes start at 1, 0.5 and
// 0.3 and the colours at white.
DEFINE_COMPONENT(
    HomeBossSetting,
    FIELDS(DelayBattleStartAtFirst, DeleyDragonStartToIdle, DeleyCardRootStartFromInfoAppear, DeleyInfoAppearFromStart,
           DeleyTapAlertFromContinueBonus, DeleyMeStandToBattleStart, DeleyShowMagicCircle, DeleyAmineSummonStart,
           DELEY_CONTINUE_BONUS_FIRST, DELEY_CONTINUE_BONUS_NEXT, TimeCardDisableFrom2DAttack, DeleyMeSummonEnd,
           DurationSummonStartAnim, DurationSummonEndAnim, DeleyDragonAttackStartFromAttackEnd,
           DeleyGoHomeFromCutinLose, DurationCutin),
    FIELDS(TARGET_POSITION_Y_RANGE, TARGET_BET_RANDOM_RANGE_TIME, TARGET_EFFECT_MAX_TIME, TARGET_EFFECT_DELEY_TIME_RATE,
           TARGET_TRUE_TIME_RATE),
    FIELDS(DamagePosXRange, DamagePosYRangeMin, DamagePosYRangeMax, PosY_CutinContinue, ROTATION_Z_CUTIN_CONTINUE,
           PosY_CutinLose, CutinWinPosY),
    FIELDS(POSITION_HERO_ATTACK_SUMMON, ROTATION_Z_HERO_ATTACK_SUMMON, DELEY_HERO_ATTACK_HIT, POSITION_HERO_ATTACK_HIT,
           ROTATION_Z_HERO_ATTACK_HIT, DELEY_BOSS_ATTACK_TURN, POSITION_BOSS_ATTACK_HIT, ROTATION_Z_BOSS_ATTACK_HIT,
           DELEY_BREAK_SHIELD, POSITION_BREAK_SHIELD, ROTATION_Z_BREAK_SHIELD, DELEY_LOSE_GION, POSITION_LOSE_GION,
           ROTATION_Z_LOSE_GION, DELEY_CONTINUE_GION, POSITION_CONTINUE_GION, ROTATION_Z_CONTINUE_GION),
    FIELDS(FIELD_OF_VIEW_FOR_BOSS_DEFAULT, FIELD_OF_VIEW_FOR_BOSS_NEAR, DURATION_FIELD_OF_VIEW_DEFAULT_TO_NEAR,
           MeCameraShake_RangeX, MeCameraShake_RangeY, MeCameraShake_Duration, BossCameraShake_RangeX_1,
           BossCameraShake_RangeY_1, BossCameraShake_Duration_1, BossCameraShake_RangeX_2, BossCameraShake_RangeY_2,
           BossCameraShake_Duration_2, BossCameraShake_RangeX_3, BossCameraShake_RangeY_3, BossCameraShake_Duration_3,
           BossCameraShake_RangeX_4, BossCameraShake_RangeY_4, BossCameraShake_Duration_4),
    FIELDS(SpeedAttackImpact, IsSlowDragonAttachImpact, TimeScaleDragonAttachImpact, TimeDragonAttachImpactFromFocusMe,
           TimeSecondImpactFromFirstImpact, TimeThirdImpactFromSecondImpact, DeleyAnimContinueFromThirdImpact,
           DeleyCutinContinueFromAnimContinue, DeleyCameraChangeFromCutinContinue, DeleyAnimLoseFromThirdImpact,
           DeleyCutinLoseFromAnimLose, DeleyDragonAnimFromOverWrap, DeleyDragonSpireFromCutin,
           TimeCameraChangeFromDragonAttackSpire, Deley_HitEffect_FromImpact),
    FIELDS(ShiledColor_Normal, ShiledColor_Hit, ShiledColor_LastHit, ShiledColor_FadeOut,
           ShiledColor_Duration_NormalToHit, ShiledColor_Duration_HitToNormal, ShieldFadeOut_Duration,
           DeleyDragonDefeatEffect, DeleyCutinWinFromHeroAnim, WinCameraFieldOfView));

// A count of 2 meets the first test and gives RangeX_2; 1 fails it, meets the second and gives
// RangeX_1; 3 fails both and gives RangeX_3. Zero and negative counts also end in the last branch,
// so every int has a result.
float HomeBossSetting::BossCameraShake_RangeX(int impactCount) const {
  return impactCount == 2   ? BossCameraShake_RangeX_2
         : impactCount == 1 ? BossCameraShake_RangeX_1
                            : BossCameraShake_RangeX_3;
}

// Keep these tests in step with the other two methods, or one impact would pair the X range of one
// set with the Y range of another.
float HomeBossSetting::BossCameraShake_RangeY(int impactCount) const {
  return impactCount == 2   ? BossCameraShake_RangeY_2
         : impactCount == 1 ? BossCameraShake_RangeY_1
                            : BossCameraShake_RangeY_3;
}

float HomeBossSetting::BossCameraShake_Duration(int impactCount) const {
  return impactCount == 2   ? BossCameraShake_Duration_2
         : impactCount == 1 ? BossCameraShake_Duration_1
                            : BossCameraShake_Duration_3;
}

}  // namespace olvane
