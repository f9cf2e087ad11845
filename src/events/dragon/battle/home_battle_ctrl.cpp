/*
 * Stages the dragon fight in 3D: it loads the background and the dragon's picture, swaps between
 * two camera groups, and plays the turns as timed coroutines with delays taken from
 * HomeBossSetting. A dragon turn runs through BossAttack, which draws the attack level and the
 * outcome, awaits the charge and three impacts, then ends the phase on the page from DefeatSteps
 * or SurvivalSteps. Steps started without co_await run beside that sequence. The clip event
 * OnImpact counts the hits, and ThreeImpacts waits on that count unless the page reports a scene
 * cut. These routines share attackLevel, isEnd and impactCount, so each must be set before the
 * steps that read it.
 */
#include "events/dragon/battle/home_battle_ctrl.h"

#include <string>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "common/stage/anim_events.h"
#include "common/stage/stage_cameras.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/world3d/quad.h"
#include "events/dragon/battle/boss_scene_controls.h"
#include "events/dragon/battle/dragon_battle_core_bg_ctrl.h"
#include "events/dragon/battle/home_boss_page.h"
#include "events/dragon/battle/home_boss_setting.h"
#include "events/dragon/dragon_battle_rate_setting.h"
#include "framework/scene_operations.h"
#include "model/dragon/dragon_battle_map.h"
#include "model/units/beast.h"
#include "shell/sound/audio_manager.h"
#include "shell/sound/bgm_names.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

constexpr float BLACKOUT_SCALE = 10;
constexpr float BLACKOUT_Z = -5;
// The two depths of heroRoot, one for each camera group; focusCameraBoss and focusCameraMe switch
// between them.
constexpr float HERO_Z_AT_BOSS = -8;
constexpr float HERO_Z_AT_ME = -6.93677f;
// OnCameraNear moves the hero this far aside on x. focusCameraMe brings x back to 0, while
// focusCameraBoss leaves it as it is.
constexpr float HERO_X_NEAR = -100;
constexpr float OVER_WRAP_TIME = 1;
// Added to the shake's own duration in CameraShake, so the tween has run its time before it is
// stopped.
constexpr float SHAKE_SETTLE = 0.1f;
constexpr float CRACK_PIECES_LIFE = 0.5f;
constexpr float CRASH_LIFE = 2;
constexpr float EXPLOSION_LIFE = 1;
constexpr float SHIELD_FLASH_TIME = 0.333f;
constexpr float CONTINUE_EFFECT_LIFE = 2;
constexpr float SLOW_MOTION_DELAY = 0.05f;
constexpr int RARITY_R = 2;
constexpr int DRAGON_STEPS = 2;
// The number 1 to 3 follows a literal 0, so the nodes are J_EnegyAttack01 to J_EnegyAttack03. The
// spelling has to match the node names under the spire.
constexpr char ENERGY_PATH[] = "J_EnegyAttack_ROOT/J_EnegyAttack_root/J_EnegyAttack0{0}/Energy";
constexpr char IMPACT_ROOT[] = "J_EnergyImpact_ROOT1/J_EnergyImpact01";
constexpr char IMPACT_ENERGY[] = "J_EnergyImpact_ROOT1/J_EnergyImpact01/EnergyImpact";
constexpr char WIN_CAMERA_PARENT[] = "Root/HeroRoot/HeroBattle/PosRoot/HeroCamera1";
constexpr const char* ME_CAMERAS[] = {"1_BGCamera", "2_AfterBGCamera", "3_EnemyCamera", "4_AfterEnemyCamera"};

const HomeBossSetting& Tuning() { return *HomeBossSetting::Instance(); }

int Level(ATTACK_DRAGON_LEVELl level) { return static_cast<int>(level); }

}  // namespace

DEFINE_COMPONENT(HomeBattleCtrl,
                 FIELDS(bossAttackImpactPrefabsR, bossAttackImpactPrefabsSR, explosionBossPrefabsR,
                        explosionBossPrefabsSR, heloAuraPrefab, blackoutPrefab, shieldCrashpPrefab,
                        shieldCrackPiecesPrefab, heroContinueEffectPrefab, dragonDefeatEffectPrefab),
                 ACTIONS(OnImpact, OnGuardStart, OnContinueEffect, OnCameraNear));

void HomeBattleCtrl::Start() { Page(); }

// Nothing here clears the pin once DefeatSteps has set it; from then on camerasForMe is put back
// at its parent's origin, whatever a shake does to it.
void HomeBattleCtrl::LateUpdate() {
  if (pinCamerasForMe) camerasForMe->SetLocalPosition(Vec3(0));
}

// Looks the page up on first use and keeps it, so a caller need not wait for Start. The result can
// still be null, which is why IsRare and OnGuardStart test it.
Ref<HomeBossPage> HomeBattleCtrl::Page() {
  if (!homeBossPage) homeBossPage = World::FindComponent<HomeBossPage>();
  return homeBossPage;
}

// True for one rarity alone. Any other value, and a missing page, gives false and so selects the
// SR spire, impacts and explosions.
bool HomeBattleCtrl::IsRare() { return Page() && Page()->BossRarity() == RARITY_R; }

Ref<SceneObject> HomeBattleCtrl::Spire() { return IsRare() ? bossAttackSpireR : bossAttackSpireSR; }

Routine HomeBattleCtrl::InitBG(std::int64_t mapId) {
  const Rec<DragonBattleMap> map = DragonBattleMap::Find(mapId);
  const Template background = Template::Find(HomeBossPage::GetDragonMapBgPrefab(map));
  const Ref<SceneObject> made = background.Instantiate(fieldRoot);
  const Ref<SceneObject> prototype = background.Prototype();
  // The prefab's own local position and scale are written back, so the background sits under
  // fieldRoot as it was authored.
  made->SetLocalPosition(prototype->LocalPosition());
  made->SetLocalScale(prototype->LocalScale());
  if (map) co_await made->Get<DragonBattle::DragonBattleCoreBgCtrl>()->LoadTexture(map);
}

Routine HomeBattleCtrl::LoadStand(Rec<Beast> beast) {
  if (!beast) co_return;
  co_await ImageDownloadManager::LoadTexture(Rec<IUnit>(beast), BEAST_PING_TYPE::Stand, dragonQuad->GetMaterial());
}

// Shows a later form of the beast, at most two steps along its chain. With A, B, C, D in a row,
// starting from A loads C, and starting from C loads D because the chain ends there. A null beast
// loads nothing.
Routine HomeBattleCtrl::InitLoadDragonImpl(Rec<Beast> beast) {
  for (int step = 0; step < DRAGON_STEPS && beast && beast->NextBeast(); ++step) beast = beast->NextBeast();
  co_await LoadStand(beast);
}

Routine HomeBattleCtrl::InitLoadDragonTutorialImpl() {
  co_await LoadStand(Beast::Find(TutorialManager::DRAGON_BATTLE_BEAST_ID()));
}

void HomeBattleCtrl::StartBattle() {
  // The callback holds a Ref and tests it, because the circle's clip may finish after this
  // component is gone.
  animEventMagicCircle->OnCircleOnHideEnd.Set([self = Ref<HomeBattleCtrl>(this)] {
    if (self) self->onHideEndMagicCircle();
  });
}

void HomeBattleCtrl::onHideEndMagicCircle() {
  meShadow->SetActive(true);
  if (blackout) blackout->Destroy();
}

void HomeBattleCtrl::DragonStartToIdle() {
  beastCtrl->StartToIdle();
  camerasForBossCtrl->CameraEnter();
}

// Hides the shadow and puts the darkening up until the circle's hide event undoes both.
// StartBattle has to set that callback first, or nothing here would answer the event.
void HomeBattleCtrl::ShowMagicCircle() {
  meShadow->SetActive(false);
  blackout = KsCommon::AddChild(rootObject, blackoutPrefab);
  blackout->SetLocalScale(BLACKOUT_SCALE);
  Vec3 position = blackout->LocalPosition();
  position.z = BLACKOUT_Z;
  blackout->SetLocalPosition(position);
  magicCircleAnimator->Object()->SetActive(true);
}

void HomeBattleCtrl::MeStandToBattleStart() { meAnimator->SetTrigger("battle_start"); }

// heloAura remembers a single aura, so PowerLevelUpRelease has to come before the next level's
// aura is made.
void HomeBattleCtrl::PowerLevelUp(PowerLevel level) {
  const Template& aura = heloAuraPrefab.at(static_cast<int>(level));
  heloAura = KsCommon::AddChild(heroRoot, aura, aura.Prototype()->Position());
}

void HomeBattleCtrl::PowerLevelUpRelease() {
  if (heloAura) heloAura->Destroy();
}

void HomeBattleCtrl::BossCameraPlayerAtk() { camerasForBossCtrl->CameraPlayerAtk(); }
void HomeBattleCtrl::BossCameraChainAtkCut() { camerasForBossCtrl->CameraChainAtkCut(); }

// The darkening exists only between ShowMagicCircle and the circle's hide event, so a fade asked
// for without one is simply dropped.
void HomeBattleCtrl::PlayBlackout(const char* state) {
  if (!blackout) return;
  if (const Ref<SceneObject> inner = blackout->Find("Blackout")) inner->Get<Animator>()->Play(state, 0);
}

void HomeBattleCtrl::BlackoutGloomyToDark() { PlayBlackout("FadeGloomyToDark"); }
void HomeBattleCtrl::BlackoutDarkToGloomy() { PlayBlackout("FadeDarkToGloomy"); }
void HomeBattleCtrl::BlackoutDarkToBright() { PlayBlackout("FadeDarkToBright"); }
void HomeBattleCtrl::MyAttackHit() { beastCtrl->Hit(); }

// The setting names tell who strikes, not which camera moves: the Me values shake the boss cameras
// here, and the Boss values shake camerasForMe in ImpactEffect.
void HomeBattleCtrl::ShakeBossCamera() {
  CameraShake(camerasForBoss, Tuning().MeCameraShake_RangeX, Tuning().MeCameraShake_RangeY,
              Tuning().MeCameraShake_Duration);
}

// Cuts to the dragon's side. The hero keeps x and y and changes only in depth, and the field of
// view returns to its default, which undoes the zoom begun in BossAttack.
void HomeBattleCtrl::focusCameraBoss() {
  camerasForBossCtrl->ChangeFieldOfView(Tuning().FIELD_OF_VIEW_FOR_BOSS_DEFAULT);
  Vec3 hero = heroRoot->LocalPosition();
  hero.z = HERO_Z_AT_BOSS;
  heroRoot->SetLocalPosition(hero);
  camerasForBoss->SetActive(true);
  camerasForMe->SetActive(false);
  if (blackout) blackout->SetLocalEuler({0, 0, 0});
}

// Cuts to the player's side, with the hero back at x 0 and the darkening turned half round to suit
// the opposite view. It also switches cameraUpRay on, so a caller that doesn't want the ray must
// turn it off afterwards.
void HomeBattleCtrl::focusCameraMe() {
  heroRoot->SetLocalPosition({0, heroRoot->LocalPosition().y, HERO_Z_AT_ME});
  cameraUpRay->SetActive(true);
  camerasForBoss->SetActive(false);
  camerasForMe->SetActive(true);
  if (blackout) blackout->SetLocalEuler({0, 180, 0});
}

void HomeBattleCtrl::OnCameraNear() { heroRoot->SetLocalX(HERO_X_NEAR); }

// Reads the rest position at the start and restores it at the end, so the target must be at rest
// when this is called; a position read in the middle of another shake would become the new rest.
// The restoring also waits until the shield has stopped animating.
Routine HomeBattleCtrl::CameraShake(Ref<SceneObject> target, float rangeX, float rangeY, float duration) {
  const Vec3 rest = target->LocalPosition();
  Tween::Shake(target, {rangeX, rangeY, 0}, {.duration = duration});
  co_await Seconds(duration + SHAKE_SETTLE);
  co_await While([this] { return shieldCtrl->IsAnimating(); });
  Tween::StopAll(target);
  target->SetLocalPosition(rest);
}

Routine HomeBattleCtrl::DestroyLater(Ref<SceneObject> object, float seconds) {
  co_await Seconds(seconds);
  if (object) object->Destroy();
}

// One whole dragon turn. existTrueTarget set to false makes this the last turn. The order matters:
// the draws come before the charge, the charge before the guard, and the guard before the impacts,
// because each step shows what the one before has settled.
Routine HomeBattleCtrl::BossAttack(bool existTrueTarget) {
  const Ref<HomeBossPage> page = Page();
  page->canSceneCutStart();
  camerasForBossCtrl->ChangeFieldOfViewSmooth(Tuning().FIELD_OF_VIEW_FOR_BOSS_NEAR,
                                              Tuning().DURATION_FIELD_OF_VIEW_DEFAULT_TO_NEAR);
  // Both tasks wait out the same delay, so the dragon's rise and the overwrap effect begin
  // together while this routine goes on with the draws and the charge.
  CameraUpTask();
  OverWrapTask();
  attackLevel = DragonBattle::DragonBattleRateSetting::DragonAttackLot();
  // With no true target the fight ends without a draw, since || skips the second call; otherwise
  // the draw for this level and phase count decides. The outcome is fixed before the impacts
  // because ImpactEffect needs it to choose between a hit and a broken shield.
  isEnd = !existTrueTarget ||
          DragonBattle::DragonBattleRateSetting::TrueDragonAttackLot(attackLevel, page->playerPhaseCountFotTutorial());
  page->ShowGionDragonAttackTurn(attackLevel);
  co_await ChargeTask();

  // The cut to the player's cameras is made by the clip event OnGuardStart, not by this routine.
  meAnimator->SetTrigger("guard_start");
  shieldCtrl->ShowShield();
  co_await Seconds(Tuning().TimeDragonAttachImpactFromFocusMe);

  // The charge and the impacts are separate stretches for scene cutting, so one is closed before
  // the next is opened.
  page->canSceneCutEnd();
  page->canSceneCutStart();
  co_await ThreeImpacts();
  page->canSceneCutEnd();
  if (isEnd) {
    co_await Seconds(Tuning().DeleyAnimLoseFromThirdImpact);
    co_await DefeatSteps();
  } else {
    co_await Seconds(Tuning().DeleyAnimContinueFromThirdImpact);
    co_await SurvivalSteps();
  }
}

Routine HomeBattleCtrl::CameraUpTask() {
  co_await Seconds(Tuning().DeleyDragonAnimFromOverWrap);
  beastCtrl->CameraUp();
  camerasForBossCtrl->CameraBossAtk();
}

Routine HomeBattleCtrl::OverWrapTask() {
  co_await Seconds(Tuning().DeleyDragonAnimFromOverWrap);
  overWrapEffect->SetActive(true);
  co_await Seconds(OVER_WRAP_TIME);
  overWrapEffect->SetActive(false);
}

// Lights the spire for the drawn level: at level 1 it switches on Aura_Level1 and Aurap_Level1 and
// plays Energy_Level1 on three energy nodes. SurvivalSteps switches the same auras off by
// attackLevel, so that value must not change in between.
Routine HomeBattleCtrl::ChargeTask() {
  co_await Seconds(Tuning().DeleyDragonSpireFromCutin);
  const Ref<SceneObject> spire = Spire();
  spire->SetActive(true);
  const int level = Level(attackLevel);
  spire->Find(Format("Aura_Level{0}", level))->SetActive(true);
  spire->Find(Format("Aurap_Level{0}", level))->SetActive(true);
  for (int energy = 1; energy <= 3; ++energy) {
    spire->Find(Format(ENERGY_PATH, energy))->Get<Animator>()->Play(Format("Energy_Level{0}", level), 0);
  }
  AudioManager::PlayHomeSE(HOME_SE::Boss_003);
  co_await Seconds(Tuning().TimeCameraChangeFromDragonAttackSpire);
}

// Puts away the attack word, the spire and the dragon's raised pose in the same call as the cut,
// so that none of them lingers in the player's view.
void HomeBattleCtrl::OnGuardStart() {
  focusCameraMe();
  if (Page()) Page()->HideGionDragonAttackTurn();
  Spire()->SetActive(false);
  beastCtrl->CameraDefault();
}

// Picks the prefab by the number of hits landed so far, so an uncut turn uses entries 0, 1 and 2.
// The attack level only selects the animation played on it.
Ref<SceneObject> HomeBattleCtrl::MakeImpact() {
  const std::vector<Template>& impacts = IsRare() ? bossAttackImpactPrefabsR : bossAttackImpactPrefabsSR;
  const Ref<SceneObject> impact = KsCommon::AddChild(heroRoot, impacts.at(impactCount));
  impact->Find(IMPACT_ENERGY)->Get<Animator>()->Play(Format("EnergyImpact_Level{0}", Level(attackLevel)), 0);
  impact->Get<Animator>()->SetSpeed(Tuning().SpeedAttackImpact);
  AudioManager::PlayHomeSE(HOME_SE::Boss_004);
  return impact;
}

// Sends each projectile after the previous one has landed, plus a set gap. A scene cut ends the
// waits for hits at once, but the gaps between projectiles still run.
Routine HomeBattleCtrl::ThreeImpacts() {
  impactCount = 0;
  bossAttackImpact1 = MakeImpact();
  co_await Until([this] { return impactCount >= 1 || Page()->IsSceneCut(); });
  co_await Seconds(Tuning().TimeSecondImpactFromFirstImpact);
  bossAttackImpact2 = MakeImpact();
  co_await Until([this] { return impactCount >= 2 || Page()->IsSceneCut(); });
  co_await Seconds(Tuning().TimeThirdImpactFromSecondImpact);
  bossAttackImpact3 = MakeImpact();
  // Slow motion begins shortly after the third projectile is made, and OnImpact ends it on the
  // third hit. A cut turn doesn't enter it.
  if (!Page()->IsSceneCut() && Tuning().IsSlowDragonAttachImpact) {
    co_await Seconds(SLOW_MOTION_DELAY);
    Clock::SetTimeScale(Tuning().TimeScaleDragonAttachImpact);
  }
  co_await Until([this] { return impactCount >= 3 || Page()->IsSceneCut(); });
}

void HomeBattleCtrl::OnImpact() {
  // The count goes up first, because ImpactEffect uses it to find the projectile that has just
  // landed.
  impactCount += 1;
  ImpactEffect();
  if (impactCount == 3) Clock::SetTimeScale(1);
}

Routine HomeBattleCtrl::ImpactEffect() {
  Explosion(impactCount);
  co_await Seconds(Tuning().Deley_HitEffect_FromImpact);
  const int n = impactCount;
  // A shake from the previous hit may still be running, and CameraShake would take its offset for
  // the rest position.
  camerasForMe->SetLocalPosition(Vec3(0));
  CameraShake(camerasForMe, Tuning().BossCameraShake_RangeX(n), Tuning().BossCameraShake_RangeY(n),
              Tuning().BossCameraShake_Duration(n));
  const Ref<SceneObject> pieces =
      KsCommon::AddChild(heroRoot, shieldCrackPiecesPrefab, shieldCrackPiecesPrefab.Prototype()->LocalPosition());
  DestroyLater(pieces, CRACK_PIECES_LIFE);
  Page()->HitScreenRed();
  // Only the third hit of a turn that ends the fight breaks the shield. Other hits show their word
  // by an index from 0, so hit 2 asks for entry 1, while the shield takes the hit number itself.
  if (n == 3 && isEnd) {
    DestroyLater(KsCommon::AddChild(heroRoot, shieldCrashpPrefab), CRASH_LIFE);
    Page()->ShowGionBreakShield();
    shieldCtrl->CrashHit();
  } else {
    Page()->ShowGionBossAttackHit(n - 1);
    shieldCtrl->Hit(n);
  }
}

Ref<SceneObject> HomeBattleCtrl::CurrentImpact() const {
  switch (impactCount) {
    case 1: return bossAttackImpact1;
    case 2: return bossAttackImpact2;
    case 3: return bossAttackImpact3;
    default: return nullptr;
  }
}

// Takes the hit number as an argument, so it doesn't depend on impactCount afterwards. The blast
// appears where the projectile's root is in the world, and its prefab goes by attack level rather
// than by hit. A number outside 1 to 3 does nothing.
Routine HomeBattleCtrl::Explosion(int n) {
  const Ref<SceneObject> impact = n == 1   ? bossAttackImpact1
                                  : n == 2 ? bossAttackImpact2
                                  : n == 3 ? bossAttackImpact3
                                           : nullptr;
  if (!impact) co_return;
  const Vec3 at = impact->Find(IMPACT_ROOT)->Position();
  const std::vector<Template>& explosions = IsRare() ? explosionBossPrefabsR : explosionBossPrefabsSR;
  const Ref<SceneObject> made = KsCommon::AddChildWorldPos(rootObject, explosions.at(Level(attackLevel)), at);
  ShieldDamageFlash(at);
  co_await Seconds(EXPLOSION_LIFE);
  made->Destroy();
}

Routine HomeBattleCtrl::ShieldDamageFlash(Vec3 position) {
  // The same delay as in ImpactEffect, so the flash comes with the shake and the crack pieces. The
  // shield mark is turned towards the blast before it is shown.
  co_await Seconds(Tuning().Deley_HitEffect_FromImpact);
  shieldDamage->LookAt(position);
  shieldDamage->SetActive(true);
  co_await Seconds(SHIELD_FLASH_TIME);
  shieldDamage->SetActive(false);
}

Routine HomeBattleCtrl::DefeatSteps() {
  const Ref<HomeBossPage> page = Page();
  AudioManager::PlayHomeSE(HOME_SE::Boss_006);
  magicCircleAnimator->SetTrigger("end");
  meAnimator->SetTrigger("lose");
  cameraUpRay->SetActive(false);
  BlackoutDarkToBright();
  page->canSceneCutStart();
  page->ShowGionLose();
  co_await Seconds(Tuning().DeleyCutinLoseFromAnimLose);
  page->canSceneCutEnd();
  // Set before the page shows the loss, so the view stays still behind the cut-in.
  pinCamerasForMe = true;
  page->ShowLose();
  page->DragonPhaseEnd(true);
}

// Plays the survived ending, then returns the scene to the state the next turn expects: boss
// cameras on, the spire dark, no projectiles left. The phase is ended last, after that tidying.
Routine HomeBattleCtrl::SurvivalSteps() {
  const Ref<HomeBossPage> page = Page();
  AudioManager::PlayHomeSE(HOME_SE::Boss_005);
  if (TutorialManager::NowTutorial()) TutorialManager::Resume(0);
  shieldCtrl->FadeOut();
  meAnimator->SetTrigger("continue");
  cameraUpRay->SetActive(false);
  BlackoutDarkToGloomy();
  page->canSceneCutStart();
  page->ShowGionContinue();
  CameraShake(camerasForMe, Tuning().BossCameraShake_RangeX_4, Tuning().BossCameraShake_RangeY_4,
              Tuning().BossCameraShake_Duration_4);
  co_await Seconds(Tuning().DeleyCutinContinueFromAnimContinue);
  page->canSceneCutEnd();
  page->ShowContinue();
  co_await Seconds(Tuning().DeleyCameraChangeFromCutinContinue);

  page->ShowCardRoot();
  focusCameraBoss();
  meAnimator->SetTrigger("continue_to_start");
  const Ref<SceneObject> spire = Spire();
  const int level = Level(attackLevel);
  // Only the drawn level's auras were lit, so only those go off. Left on, they would show beside
  // another level's auras in the next charge.
  spire->Find(Format("Aura_Level{0}", level))->SetActive(false);
  spire->Find(Format("Aurap_Level{0}", level))->SetActive(false);
  spire->SetActive(false);
  // The references are cleared as well as the objects, so CurrentImpact gives null after the turn
  // although impactCount still stands at 3.
  for (Ref<SceneObject>* impact : {&bossAttackImpact1, &bossAttackImpact2, &bossAttackImpact3}) {
    if (*impact) (*impact)->Destroy();
    *impact = nullptr;
  }
  page->DragonPhaseEnd(false);
}

void HomeBattleCtrl::OnContinueEffect() {
  const Ref<SceneObject> effect =
      KsCommon::AddChild(heroRoot, heroContinueEffectPrefab, heroContinueEffectPrefab.Prototype()->LocalPosition());
  DestroyLater(effect, CONTINUE_EFFECT_LIFE);
}

Routine HomeBattleCtrl::DefeatEffectTask() {
  co_await Seconds(Tuning().DeleyDragonDefeatEffect);
  KsCommon::AddChild(rootObject, dragonDefeatEffectPrefab);
}

// The defeat effect runs on its own delay beside the dragon's clip. The dragon is hidden only when
// that clip has finished, and the darkening lifts after it.
Routine HomeBattleCtrl::DragonExplosionImpl() {
  DefeatEffectTask();
  AudioManager::PlayHomeSE(HOME_SE::Boss_012);
  co_await beastCtrl->Defeat();
  beastCtrl->Object()->SetActive(false);
  BlackoutDarkToBright();
}

// Hangs the player's camera rig on the hero's victory camera node, so the view follows that
// animation. It returns after the delay set for the win cut-in, so a caller that awaits it can
// show the cut-in next.
Routine HomeBattleCtrl::WinEffect() {
  AudioManager::PlayBGM(BgmNames::BeastBattleWin);
  meAnimator->Play("Victory", 0);
  const Ref<SceneObject> rig = camerasForMe->Parent();
  // The follower is switched off before the rig gets its new parent, so that it doesn't go on
  // steering the rig.
  if (const Ref<CamerasForMeCtrl> follower = rig->Get<CamerasForMeCtrl>()) follower->SetEnabled(false);
  rig->SetParent(Object()->Find(WIN_CAMERA_PARENT));
  rig->SetLocalPosition(Vec3(0));
  rig->SetLocalEuler({0, 0, 0});
  for (const char* name : ME_CAMERAS) {
    if (const Ref<SceneObject> camera = camerasForMe->Find(name)) {
      camera->Get<Camera>()->SetFieldOfView(Tuning().WinCameraFieldOfView);
    }
  }
  // Two frames pass between moving the rig and cutting to it, so the cut doesn't come in the same
  // frame as the move.
  co_await NextFrame();
  co_await NextFrame();
  focusCameraMe();
  // Has to follow focusCameraMe, which has just switched the ray on.
  cameraUpRay->SetActive(false);
  // The circle is switched off here instead of playing out its hiding, so the shadow is restored
  // directly and not left to the hide event.
  meShadow->SetActive(true);
  magicCircleAnimator->Object()->SetActive(false);
  co_await Seconds(Tuning().DeleyCutinWinFromHeroAnim);
}

// Destroys the dragon's whole object, so calls that go through beastCtrl, such as MyAttackHit or
// BossAttack, must not follow.
void HomeBattleCtrl::DeleteBeast() { beastCtrl->Object()->Destroy(); }

}  // namespace olvane
