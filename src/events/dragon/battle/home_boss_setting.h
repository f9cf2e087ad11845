#pragma once

#include <vector>

#include "base/color.h"
#include "framework/ks_singleton_component.h"

namespace olvane {

// The pacing and placing of the boss battle's presentation, in seconds, degrees and the units of each effect's parent.
// The scene sets them to fit its clips.
class HomeBossSetting : public KsSingletonComponent<HomeBossSetting> {
  COMPONENT(HomeBossSetting, KsSingletonComponent);

 public:
  HomeBossSetting() { _KeepAcrossScenes = false; }

  // The set of the dragon's impact: 1 and 2 by their own, any other count the third.
  float BossCameraShake_RangeX(int impactCount) const;
  float BossCameraShake_RangeY(int impactCount) const;
  float BossCameraShake_Duration(int impactCount) const;

  // The opening and the turns.
  float DelayBattleStartAtFirst = 0;
  float DeleyDragonStartToIdle = 0;
  float DeleyCardRootStartFromInfoAppear = 0;
  float DeleyInfoAppearFromStart = 0;
  float DeleyTapAlertFromContinueBonus = 0;
  float DeleyMeStandToBattleStart = 0;
  float DeleyShowMagicCircle = 0;
  float DeleyAmineSummonStart = 0;
  float DELEY_CONTINUE_BONUS_FIRST = 0;
  float DELEY_CONTINUE_BONUS_NEXT = 0;
  float TimeCardDisableFrom2DAttack = 0;
  float DeleyMeSummonEnd = 0;
  float DurationSummonStartAnim = 0;
  float DurationSummonEndAnim = 0;
  float DeleyDragonAttackStartFromAttackEnd = 0;
  float DeleyGoHomeFromCutinLose = 0;
  float DurationCutin = 0;

  // The targets. The random wait before one must stay within the tap window, so that windows open in slot order.
  float TARGET_POSITION_Y_RANGE = 0;
  float TARGET_BET_RANDOM_RANGE_TIME = 0;
  float TARGET_EFFECT_MAX_TIME = 0;
  float TARGET_EFFECT_DELEY_TIME_RATE = 0;
  float TARGET_TRUE_TIME_RATE = 0;

  // Damage numbers and cut-ins.
  int DamagePosXRange = 0;
  int DamagePosYRangeMin = 0;
  int DamagePosYRangeMax = 0;
  float PosY_CutinContinue = 0;
  float ROTATION_Z_CUTIN_CONTINUE = 0;
  float PosY_CutinLose = 0;
  float CutinWinPosY = 0;

  // Sound words: one entry for each orb slot, or for each of the dragon's impacts.
  std::vector<Vec3> POSITION_HERO_ATTACK_SUMMON;
  std::vector<float> ROTATION_Z_HERO_ATTACK_SUMMON;
  float DELEY_HERO_ATTACK_HIT = 0;
  std::vector<Vec3> POSITION_HERO_ATTACK_HIT;
  std::vector<float> ROTATION_Z_HERO_ATTACK_HIT;
  float DELEY_BOSS_ATTACK_TURN = 0;
  std::vector<Vec3> POSITION_BOSS_ATTACK_HIT;
  std::vector<float> ROTATION_Z_BOSS_ATTACK_HIT;
  float DELEY_BREAK_SHIELD = 0;
  Vec3 POSITION_BREAK_SHIELD{0};
  float ROTATION_Z_BREAK_SHIELD = 0;
  float DELEY_LOSE_GION = 0;
  Vec3 POSITION_LOSE_GION{0};
  float ROTATION_Z_LOSE_GION = 0;
  float DELEY_CONTINUE_GION = 0;
  Vec3 POSITION_CONTINUE_GION{0};
  float ROTATION_Z_CONTINUE_GION = 0;

  // The scene, its cameras and the shield.
  float FIELD_OF_VIEW_FOR_BOSS_DEFAULT = 0;
  float FIELD_OF_VIEW_FOR_BOSS_NEAR = 0;
  float DURATION_FIELD_OF_VIEW_DEFAULT_TO_NEAR = 0;
  float MeCameraShake_RangeX = 0;
  float MeCameraShake_RangeY = 0;
  float MeCameraShake_Duration = 0;
  float BossCameraShake_RangeX_1 = 1;
  float BossCameraShake_RangeY_1 = 0.5f;
  float BossCameraShake_Duration_1 = 0.3f;
  float BossCameraShake_RangeX_2 = 1;
  float BossCameraShake_RangeY_2 = 0.5f;
  float BossCameraShake_Duration_2 = 0.3f;
  float BossCameraShake_RangeX_3 = 1;
  float BossCameraShake_RangeY_3 = 0.5f;
  float BossCameraShake_Duration_3 = 0.3f;
  float BossCameraShake_RangeX_4 = 1;
  float BossCameraShake_RangeY_4 = 0.5f;
  float BossCameraShake_Duration_4 = 0.3f;
  float SpeedAttackImpact = 1;
  bool IsSlowDragonAttachImpact = false;
  float TimeScaleDragonAttachImpact = 1;
  float TimeDragonAttachImpactFromFocusMe = 0;
  float TimeSecondImpactFromFirstImpact = 0;
  float TimeThirdImpactFromSecondImpact = 0;
  float DeleyAnimContinueFromThirdImpact = 0;
  float DeleyCutinContinueFromAnimContinue = 0;
  float DeleyCameraChangeFromCutinContinue = 0;
  float DeleyAnimLoseFromThirdImpact = 0;
  float DeleyCutinLoseFromAnimLose = 0;
  float DeleyDragonAnimFromOverWrap = 0;
  float DeleyDragonSpireFromCutin = 0;
  float TimeCameraChangeFromDragonAttackSpire = 0;
  float Deley_HitEffect_FromImpact = 0;
  Color ShiledColor_Normal = Color::White();
  Color ShiledColor_Hit = Color::White();
  Color ShiledColor_LastHit = Color::White();
  Color ShiledColor_FadeOut = Color::White();
  float ShiledColor_Duration_NormalToHit = 0;
  float ShiledColor_Duration_HitToNormal = 0;
  float ShieldFadeOut_Duration = 0;
  float DeleyDragonDefeatEffect = 0;
  float DeleyCutinWinFromHeroAnim = 0;
  float WinCameraFieldOfView = 0;
};

}  // namespace olvane
