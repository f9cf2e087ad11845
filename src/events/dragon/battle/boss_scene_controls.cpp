/*
 * Moves the figures of the boss battle scene: the dragon and its shadow, the player's shield, the
 * cameras and the attack effects. Calls from the battle set animator triggers or start tweens, and
 * the moments reported back are passed on to the battle controller found in the world, or to the
 * page an effect was given by its Init. The shield and the field of view each keep a flag that is
 * raised while a change runs and lowered at its end, so that others can wait for it.
 */
#include "events/dragon/battle/boss_scene_controls.h"

#include <cmath>

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/world3d/quad.h"
#include "events/dragon/battle/home_battle_ctrl.h"
#include "events/dragon/battle/home_boss_page.h"
#include "events/dragon/battle/home_boss_setting.h"
#include "home/field/hero_face_ctrl.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

constexpr float LAST_HIT_DURATION = 0.6f;
constexpr float FIELD_OF_VIEW_SNAP = 0.1f;
constexpr float HIT_HIDE_DELAY = 0.5f;
constexpr int HIT_TURN_MIN = -20;
constexpr int HIT_TURN_END = 20;

// Searched for on each call and not kept, so every caller tests the result; an event that arrives
// while there is no battle controller is dropped.
Ref<HomeBattleCtrl> BattleCtrl() { return World::FindComponent<HomeBattleCtrl>(); }

Ref<HomeBossPage> PageOf(const Ref<SceneObject>& page) { return page ? page->Get<HomeBossPage>() : nullptr; }

}  // namespace

DEFINE_COMPONENT(HomeBeastCtrl, ACTIONS(OnDefeatEnd, OnCameraNear));
DEFINE_COMPONENT(HomeBeastShadowCtrl, ACTIONS(OnStartTouch, OnEndTouch));
DEFINE_COMPONENT(ShieldCtrl, ACTIONS(EndHit, EndLastHit, EndAnimation, fadeOutEnd));
DEFINE_COMPONENT(CamerasForBossCtrl);
DEFINE_COMPONENT(AnimEventHeroBattle, ACTIONS(OnGuardStart, OnContinueEffect, OnStand, SE_WIN, OnFace_Warm,
                                              OnFace_Serious, OnFace_SeriousOpenMouth, OnFace_Problem));
DEFINE_COMPONENT(AnimEventBossAttackImpact, ACTIONS(OnImpact));
DEFINE_COMPONENT(AnimEventHeroAttacRoot, FIELDS(index, type), ACTIONS(EffectSelectAB, OnHit));
DEFINE_COMPONENT(AnimEventHeroAttackHit, ACTIONS(OnHit));

void HomeBeastCtrl::Start() { bossAnimator = Object()->Get<Animator>(); }

// The animator is fetched here too, because a trigger may be fired before Start has run.
void HomeBeastCtrl::Fire(const char* trigger) {
  if (!bossAnimator) bossAnimator = Object()->Get<Animator>();
  bossAnimator->SetTrigger(trigger);
}

void HomeBeastCtrl::Hit() { Fire("hit"); }
void HomeBeastCtrl::CameraDefault() { Fire("camera_default"); }
void HomeBeastCtrl::StartToIdle() { Fire("start_to_idle"); }
void HomeBeastCtrl::CameraUp() { Fire("camera_up"); }

// Sets the trigger, then checks the flag that OnDefeatEnd raises. The defeat clip has to report
// its end, or whoever awaits this routine never goes on.
Routine HomeBeastCtrl::Defeat() {
  Fire("defeat");
  co_await Until([this] { return isDefeatEnd; });
}

void HomeBeastCtrl::OnCameraNear() {
  if (const Ref<HomeBattleCtrl> ctrl = BattleCtrl()) ctrl->OnCameraNear();
}

// The shadow is turned to the camera once, at its start; it does not follow later camera moves.
void HomeBeastShadowCtrl::Start() {
  if (const Ref<SceneObject> camera = World::FindWithTag("QuestMainCamera")) Object()->LookAt(camera->Position());
}

// Returns true only for a touch that began on the shadow, which is then destroyed. An end without
// a beginning changes nothing.
bool HomeBeastShadowCtrl::OnEndTouch() {
  if (!isStartTouch) return false;
  Object()->Destroy();
  isStartTouch = false;
  return true;
}

void ShieldCtrl::Start() { SetShells(HomeBossSetting::Instance()->ShiledColor_Normal); }

void ShieldCtrl::SetShells(Color color) {
  FrontSide->SetColor(color);
  InnerSide->SetColor(color);
}

// Stops the running colour change first, so that two tweens never write the shells together. The
// new one begins at the front shell's present colour, so a flash cut short goes on without a jump.
// Both callbacks test the component before use, as the tween may outlast it. A null "then" means
// nothing follows the change.
void ShieldCtrl::TweenShield(Color to, float duration, void (ShieldCtrl::*then)()) {
  Tween::StopAll(Shield);
  const Ref<ShieldCtrl> self = this;
  Tween::Value(Shield, FrontSide->GetColor(), to,
               {.duration = duration,
                .ease = Ease::Linear,
                .onEnd =
                    [self, then] {
                      if (self && then) ((*self).*then)();
                    }},
               [self](Color color) {
                 if (self) self->SetShells(color);
               });
}

void ShieldCtrl::ShowShield() { Shield->SetActive(true); }

void ShieldCtrl::Hit(int crackStep) {
  isAnimating = true;
  // Shows a single crack picture: step 2 shows cracks[1] and hides the rest, and step 0 would hide
  // them all.
  for (int i = 0; i < static_cast<int>(cracks.size()); ++i) cracks[i]->SetActive(i + 1 == crackStep);
  const Ref<HomeBossSetting> setting = HomeBossSetting::Instance();
  // Steps 1 and 2 flash to the hit colour, go back to normal through EndHit and then lower
  // isAnimating. Step 3 goes through EndLastHit instead and stays in the last-hit colour until
  // CrashHit or FadeOut resets it.
  TweenShield(setting->ShiledColor_Hit, setting->ShiledColor_Duration_NormalToHit,
              crackStep > 2 ? &ShieldCtrl::EndLastHit : &ShieldCtrl::EndHit);
}

void ShieldCtrl::EndHit() {
  const Ref<HomeBossSetting> setting = HomeBossSetting::Instance();
  TweenShield(setting->ShiledColor_Normal, setting->ShiledColor_Duration_HitToNormal, &ShieldCtrl::EndAnimation);
}

void ShieldCtrl::EndLastHit() {
  TweenShield(HomeBossSetting::Instance()->ShiledColor_LastHit, LAST_HIT_DURATION, &ShieldCtrl::EndAnimation);
}

void ShieldCtrl::CrashHit() {
  // Stopped before the reset below, or a flash still running would paint over the normal colour.
  Tween::StopAll(Shield);
  for (const Ref<SceneObject>& crack : cracks) crack->SetActive(false);
  Shield->SetActive(false);
  SetShells(HomeBossSetting::Instance()->ShiledColor_Normal);
}

void ShieldCtrl::FadeOut() {
  isAnimating = true;
  const Ref<HomeBossSetting> setting = HomeBossSetting::Instance();
  const Ref<ShieldCtrl> self = this;
  // The third crack fades along with the shells and its end calls fadeOutEnd. With fewer than
  // three cracks there is no such tween, so the shells' own tween carries that call; either way
  // one of the two has it.
  if (cracks.size() >= 3) {
    Tween::ColorTo(cracks[2], Color(1, 1, 1, 0), {.duration = setting->ShieldFadeOut_Duration, .onEnd = [self] {
                                                    if (self) self->fadeOutEnd();
                                                  }});
  }
  // The shells end on the normal colour: the fade's own end comes first, and the crack's end resets them.
  TweenShield(setting->ShiledColor_FadeOut, setting->ShieldFadeOut_Duration,
              cracks.size() >= 3 ? nullptr : &ShieldCtrl::fadeOutEnd);
}

// The faded dome goes with its fade: its shells are reset to the normal colour for the next attack, and left shown they
// would stand whole over the hero through the rest of the battle and its victory.
void ShieldCtrl::fadeOutEnd() {
  isAnimating = false;
  Shield->SetActive(false);
  for (const Ref<SceneObject>& crack : cracks) crack->SetActive(false);
  // The fade left this crack with an alpha of 0. Unless it is made white again, a later third hit
  // would show a crack that cannot be seen.
  if (cracks.size() >= 3) {
    if (const Ref<Quad> quad = cracks[2]->Get<Quad>()) quad->SetColor(Color::White());
  }
  // The shells' tween may have a last step to come, so it is stopped before the normal colour is
  // set.
  Tween::StopAll(Shield);
  SetShells(HomeBossSetting::Instance()->ShiledColor_Normal);
}

void CamerasForBossCtrl::Start() { cameraAnimator = Object()->Get<Animator>(); }

void CamerasForBossCtrl::Fire(const char* trigger) {
  if (!cameraAnimator) cameraAnimator = Object()->Get<Animator>();
  cameraAnimator->SetTrigger(trigger);
}

void CamerasForBossCtrl::CameraEnter() { Fire("Enter"); }
void CamerasForBossCtrl::CameraPlayerAtk() { Fire("PlayerAtk"); }
void CamerasForBossCtrl::CameraBossAtk() { Fire("BossAtk"); }
void CamerasForBossCtrl::CameraChainAtkCut() { Fire("ChainAtkCut"); }

float CamerasForBossCtrl::FieldOfView() const { return cameras.at(0)->FieldOfView(); }

void CamerasForBossCtrl::ChangeFieldOfView(float fov) {
  for (const Ref<Camera>& camera : cameras) camera->SetFieldOfView(fov);
}

void CamerasForBossCtrl::ChangeFieldOfViewSmooth(float fov, float duration) {
  if (isChangingFieldOfView) return;
  isChangingFieldOfView = true;
  ChangeFieldOfViewSmoothImpl(fov, duration);
}

// Going from 60 to 40 over 2 seconds, diff is 20 and direction -1, so a frame of 0.1 seconds adds
// -1 to each camera. Only the first camera is measured, and the others take the same step, keeping
// their distance from it until the end.
Routine CamerasForBossCtrl::ChangeFieldOfViewSmoothImpl(float fov, float duration) {
  const float first = FieldOfView();
  const float direction = first - fov > 0 ? -1.0f : 1.0f;
  const float diff = std::abs(first - fov);
  // Until the lead camera is within reach of the goal, from the side it comes from.
  while (direction < 0 ? FieldOfView() - fov > FIELD_OF_VIEW_SNAP : fov - FieldOfView() > FIELD_OF_VIEW_SNAP) {
    // With no duration the whole distance is covered in one step, which also avoids dividing by
    // zero.
    const float step = duration > 0 ? diff * Clock::DeltaTime() / duration * direction : fov - FieldOfView();
    for (const Ref<Camera>& camera : cameras) camera->SetFieldOfView(camera->FieldOfView() + step);
    co_await NextFrame();
  }
  // Frame times seldom add up to the exact goal, so the loop stops within 0.1 of it or just past
  // it, and this puts all cameras on the goal itself. The flag is lowered only after that, letting
  // the next smooth change start.
  ChangeFieldOfView(fov);
  isChangingFieldOfView = false;
}

// Kept once found. While it is still null each call looks again, so asking before the battle
// controller exists does no lasting harm.
Ref<SceneObject> CamerasForBossCtrl::CameraAnchor() {
  if (!cameraAnchor) {
    if (const Ref<HomeBattleCtrl> ctrl = BattleCtrl()) cameraAnchor = ctrl->Object()->Find(ANCHOR_PATH);
  }
  return cameraAnchor;
}

void AnimEventHeroBattle::OnGuardStart() {
  if (const Ref<HomeBattleCtrl> ctrl = BattleCtrl()) ctrl->OnGuardStart();
}

void AnimEventHeroBattle::OnContinueEffect() {
  if (const Ref<HomeBattleCtrl> ctrl = BattleCtrl()) ctrl->OnContinueEffect();
}

void AnimEventHeroBattle::SE_WIN() { AudioManager::PlayHomeSE(HOME_SE::Boss_014); }
void AnimEventHeroBattle::OnFace_Warm() { heroFaceCtrl->Warm(); }
void AnimEventHeroBattle::OnFace_Serious() { heroFaceCtrl->Serious(); }
void AnimEventHeroBattle::OnFace_SeriousOpenMouth() { heroFaceCtrl->SeriousOpenMouth(); }
void AnimEventHeroBattle::OnFace_Problem() { heroFaceCtrl->Problem(); }

void AnimEventBossAttackImpact::OnImpact() {
  if (const Ref<HomeBattleCtrl> ctrl = BattleCtrl()) ctrl->OnImpact();
}

void AnimEventHeroAttacRoot::PlayEffect() { Object()->SetActive(true); }

// A draw of 50 or more takes rootB, a lower one rootA. The choice is remembered so that OnHit
// hides the look that was shown.
void AnimEventHeroAttacRoot::EffectSelectAB() {
  selectRoot = Random::Range(0, 100) > 49 ? Ref<SceneObject>(rootB) : Ref<SceneObject>(rootA);
  selectRoot->SetActive(true);
}

// The page makes the hit flash from the slot and kind given by SetSlot. The look and the whole
// effect are then hidden, not destroyed, so PlayEffect can show them again.
void AnimEventHeroAttacRoot::OnHit() {
  if (const Ref<HomeBossPage> page = PageOf(homeBossPage)) page->CreateAttackEffectHit(index, type);
  if (selectRoot) selectRoot->SetActive(false);
  Object()->SetActive(false);
}

// Each flash is turned by a random angle, so that repeated hits look different. The slot is stored
// before the clip starts, because OnHit hands it to the page.
void AnimEventHeroAttackHit::PlayHitEffect(int slot) {
  root->SetLocalEuler({0, 0, static_cast<float>(Random::Range(HIT_TURN_MIN, HIT_TURN_END))});
  index = slot;
  root->SetActive(true);
  animator->SetTrigger("playEffect");
}

// The page is told at once, while the flash stays for another half second.
void AnimEventHeroAttackHit::OnHit() {
  if (const Ref<HomeBossPage> page = PageOf(homeBossPage)) page->OnAttackEffectHit(index);
  HideLater();
}

Routine AnimEventHeroAttackHit::HideLater() {
  co_await Seconds(HIT_HIDE_DELAY);
  Object()->SetActive(false);
}

}  // namespace olvane
