/*
 * Declares the component that runs the boss battle's scene, with calls for the page, handlers for
 * animation clips and read access to the progress of a dragon turn. Its Routine methods take time
 * and can be awaited, while the void ones return at once. The Wired members are parts of the
 * scene, the Template members are prefabs instantiated during the fight, and the Ref members hold
 * what has been made or found so far and may be null.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "model/dragon/dragon_battle_enums.h"

namespace olvane {

class Animator;
class AnimEventMagicCircle;
class CamerasForBossCtrl;
class HomeBeastCtrl;
class HomeBossPage;
class Quad;
class ShieldCtrl;
struct Beast;

// The boss battle's 3D scene: the background and the dragon, the magic circle and the darkening, the player figure
// with its aura and shield, the camera cuts, the whole of the dragon's turn and the victory. The page drives it; the
// scene's clips report back to it.
class HomeBattleCtrl : public Component {
  COMPONENT(HomeBattleCtrl, Component);

 public:
  // Set-up and opening.
  Routine InitBG(std::int64_t mapId);
  Routine InitLoadDragonImpl(Rec<Beast> beast);
  Routine InitLoadDragonTutorialImpl();
  void StartBattle();
  void DragonStartToIdle();
  void ShowMagicCircle();
  void MeStandToBattleStart();

  // The player's turn.
  void PowerLevelUp(PowerLevel level);
  void PowerLevelUpRelease();
  void BossCameraPlayerAtk();
  void BossCameraChainAtkCut();
  void BlackoutGloomyToDark();
  void BlackoutDarkToGloomy();
  void BlackoutDarkToBright();
  void MyAttackHit();
  void ShakeBossCamera();
  const Ref<Animator>& MeAnimator() const { return meAnimator; }

  // The dragon's turn, which the page's `DragonPhaseEnd` ends, and the victory.
  Routine BossAttack(bool existTrueTarget);
  Routine DragonExplosionImpl();
  Routine WinEffect();

  // Clip events.
  void OnImpact();
  void OnGuardStart();
  void OnContinueEffect();
  void OnCameraNear();

  // The projectile of the latest hit counted: null while the count is 0, and null again after a
  // survived turn has cleared all three.
  Ref<SceneObject> CurrentImpact() const;
  void DeleteBeast();

  // Reset when the impacts begin, not when the turn does, so during the charge it still holds the
  // previous turn's count.
  int ImpactCount() const { return impactCount; }
  // Settled before the charge starts, so it gives the outcome away while the impacts are still to
  // come.
  bool IsEnd() const { return isEnd; }
  const Ref<ShieldCtrl>& Shield() const { return shieldCtrl; }

 private:
  void Start() override;
  void LateUpdate() override;

  Ref<HomeBossPage> Page();
  bool IsRare();
  void PlayBlackout(const char* state);
  void focusCameraBoss();
  void focusCameraMe();
  Routine CameraShake(Ref<SceneObject> target, float rangeX, float rangeY, float duration);
  Routine OverWrapTask();
  Routine CameraUpTask();
  Routine ChargeTask();
  Routine ThreeImpacts();
  Ref<SceneObject> MakeImpact();
  Routine ImpactEffect();
  Routine Explosion(int n);
  Routine ShieldDamageFlash(Vec3 position);
  Routine DefeatSteps();
  Routine SurvivalSteps();
  Routine DefeatEffectTask();
  Routine DestroyLater(Ref<SceneObject> object, float seconds);
  void onHideEndMagicCircle();
  Routine LoadStand(Rec<Beast> beast);
  Ref<SceneObject> Spire();

  Wired<SceneObject> rootObject{this, "rootObject"};
  Wired<SceneObject> heroRoot{this, "heroRoot"};
  Wired<SceneObject> fieldRoot{this, "fieldRoot"};
  Wired<SceneObject> camerasForBoss{this, "camerasForBoss"};
  Wired<SceneObject> camerasForMe{this, "camerasForMe"};
  Wired<Animator> meAnimator{this, "meAnimator"};
  Wired<ShieldCtrl> shieldCtrl{this, "shieldCtrl"};
  Wired<SceneObject> cameraUpRay{this, "cameraUpRay"};
  Wired<SceneObject> shieldDamage{this, "shieldDamage"};
  Wired<HomeBeastCtrl> beastCtrl{this, "beastCtrl"};
  Wired<SceneObject> meShadow{this, "meShadow"};
  Wired<Animator> magicCircleAnimator{this, "magicCircleAnimator"};
  Wired<AnimEventMagicCircle> animEventMagicCircle{this, "animEventMagicCircle"};
  // One of the pair serves a given boss, chosen by Spire from the rarity.
  Wired<SceneObject> bossAttackSpireR{this, "bossAttackSpireR"};
  Wired<SceneObject> bossAttackSpireSR{this, "bossAttackSpireSR"};
  Wired<SceneObject> overWrapEffect{this, "overWrapEffect"};
  Wired<Quad> dragonQuad{this, "dragonQuad"};
  Wired<CamerasForBossCtrl> camerasForBossCtrl{this, "camerasForBossCtrl"};

  // Indexed by hits already landed, so both impact lists need entries 0, 1 and 2 in order of
  // arrival.
  std::vector<Template> bossAttackImpactPrefabsR;
  std::vector<Template> bossAttackImpactPrefabsSR;
  // Indexed by attack level, unlike the impact lists above.
  std::vector<Template> explosionBossPrefabsR;
  std::vector<Template> explosionBossPrefabsSR;
  // Indexed by PowerLevel as an integer; at() throws for a level without an entry.
  std::vector<Template> heloAuraPrefab;
  Template blackoutPrefab;
  Template shieldCrashpPrefab;
  Template shieldCrackPiecesPrefab;
  Template heroContinueEffectPrefab;
  Template dragonDefeatEffectPrefab;

  Ref<SceneObject> heloAura;
  Ref<SceneObject> blackout;
  // Filled one by one as ThreeImpacts goes on, and kept apart because Explosion looks up its
  // projectile by hit number.
  Ref<SceneObject> bossAttackImpact1;
  Ref<SceneObject> bossAttackImpact2;
  Ref<SceneObject> bossAttackImpact3;
  Ref<HomeBossPage> homeBossPage;
  bool isEnd = false;
  int impactCount = 0;
  // Redrawn in each BossAttack; it selects the charge auras, the projectile animation and the
  // explosion prefab.
  ATTACK_DRAGON_LEVELl attackLevel = ATTACK_DRAGON_LEVELl::BLUE;
  // Makes LateUpdate hold camerasForMe still after a defeat.
  bool pinCamerasForMe = false;
};

}  // namespace olvane
