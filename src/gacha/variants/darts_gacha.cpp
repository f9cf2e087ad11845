/*
 * Plays a prize draw as a darts throw whose outcome is already fixed by the parsed data, so the
 * code's task is to turn the wheel until the won panel lies under the player's touch. Init looks
 * the won effect up on the board, then either picks a board and starts loading its pictures or,
 * when the board lacks the effect, prepares an option object for the normal draw. Enter starts a
 * loop that runs one state at a time, and the steps move it on by assigning the shared state
 * field. The touch point saved while waiting for the throw later places the arrow, the hit effect
 * and the prize icon. Init must come before Enter, since the steps rely on the board and
 * references it sets.
 */
#include "gacha/variants/darts_gacha.h"

#include <fmt/format.h>

#include <cmath>

#include "assets/image_download_manager.h"
#include "assets/simple_assets.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/input/touches.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/world3d/collider.h"
#include "engine/world3d/material.h"
#include "engine/world3d/quad.h"
#include "framework/async_manager.h"
#include "framework/debug.h"
#include "gacha/presentation/gacha_effect_page.h"
#include "gacha/presentation/normal_gacha_main.h"
#include "model/gacha/gacha_group_dart_effect.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

using S = DartsGachaMain::StateType;
using C = DartsGachaMain::CutInType;

constexpr float DEGREES_PER_RADIAN = 57.29578f;
constexpr float RAY_LENGTH = 100;
// The same vector serves as both the final scale and the final position of the prize icon in
// GetRewardItem1.
constexpr Vec3 ICON_TARGET{2, 2, 1};

// An id without a record still goes through the loader, with an empty ImageInfo, so callers can
// await the result the same way in both cases.
Coroutine<TexturePtr> LoadEffect(std::int64_t effectId, ICON_PING_TYPE type, ImageTarget target) {
  const Rec<GachaGroupDartEffect> effect = GachaGroupDartEffect::Find(effectId);
  if (!effect) return ImageDownloadManager::LoadTexture(ImageInfo{}, std::move(target));
  return ImageDownloadManager::LoadTexture(effect, type, std::move(target));
}

// Quads may share one material, and a texture set on a shared one would show on all of them. The
// quad gets its own copy first, so it must already have a material to copy from.
std::shared_ptr<Material> OwnMaterial(const Ref<Quad>& quad) {
  quad->SetMaterial(std::make_shared<Material>(*quad->GetMaterial()));
  return quad->GetMaterial();
}

}  // namespace

DEFINE_COMPONENT(DartsGachaLill);
DEFINE_COMPONENT(DartsBoard3D);
DEFINE_COMPONENT(DartsGacha3D);
DEFINE_COMPONENT(PremiumDartsGacha3D);
DEFINE_COMPONENT(DartsGetItemIcon);
DEFINE_COMPONENT(DartsGetStockCtrl);
DEFINE_COMPONENT(DartsUIRoot);
DEFINE_COMPONENT(DartsGachaReference);
DEFINE_COMPONENT(PlaySEForDartsGacha);
DEFINE_COMPONENT(DartsGachaOption);

// Init leaves the option object inactive, so this phase is what makes the held prizes appear. The
// one-frame wait lets the activation take effect before the caller goes on.
Routine DartsGachaOption::phaseStart() {
  Object()->SetActive(true);
  co_await NextFrame();
}

// Waits one frame, not the length of the animation, so the caller continues while it is still
// playing.
Routine DartsGachaOption::phaseCutinMaoh() {
  m_animator->Play("Darts4thStepEnd");
  co_await NextFrame();
}

Routine DartsGachaOption::phaseDrawSword() {
  m_animator->Play("Darts4thStepEnd");
  co_await NextFrame();
}

DEFINE_COMPONENT(DartsGachaMain);

// With rolls from 0 to 99, rarity 1 gives nothing for 0 and 1, orange for 2 to 19 and rainbow for
// 20 to 99, which is 2, 18 and 80 percent. Rarity 2 gives orange for 40 to 99, or 60 percent, and
// can't give rainbow.
DartsGachaMain::CutInType DartsGachaMain::CutInFor(int hitRarity, int roll) {
  if (hitRarity == 1) return roll < 2 ? C::Nothing : roll >= 20 ? C::Rainbow : C::Orange;
  if (hitRarity == 2) return roll >= 40 ? C::Orange : C::Nothing;
  return C::Nothing;
}

int DartsGachaMain::HitNumOf(const GachaDartParam& param) {
  int hit = 0;
  // The loop runs on after a match, so a later duplicate wins: effects 5, 8, 5 with a hit on 5
  // give 3.
  for (int i = 0; i < std::ssize(param.BoardEffects); ++i) {
    if (param.BoardEffects[i]->EffectId == param.HitEffectId) hit = i + 1;
  }
  return hit;
}

float DartsGachaMain::StopRotation(int hitNum, int panelCount, Vec2 landing, Vec2 centre) {
  // With x as the first argument, atan2 measures the angle from straight up, growing clockwise.
  // For panel 3 of 8, a landing straight above the centre gives 2 * -45 - 0 = -90 degrees, and one
  // straight to the right gives -90 - 90 = -180.
  const float deg = std::atan2(landing.x - centre.x, landing.y - centre.y) * DEGREES_PER_RADIAN;
  return static_cast<float>(hitNum - 1) * (-360.0f / static_cast<float>(panelCount)) - deg;
}

Routine DartsGachaMain::Init() {
  m_Manager->IsGachaEffectUse = true;
  gachaParam.setParseData(m_Data);
  reference = Object()->Get<DartsGachaReference>();
  // These pieces stay hidden until their own step shows them; Room_MoveIn brings back the board
  // and the UI root first.
  for (const Ref<SceneObject>& piece :
       {Ref<SceneObject>(reference->darts3D), Ref<SceneObject>(reference->dartsUIRoot),
        Ref<SceneObject>(reference->dartsLockOn), Ref<SceneObject>(reference->dartsArrow),
        Ref<SceneObject>(reference->dartsGetItemIcon), Ref<SceneObject>(reference->tapEffectO),
        Ref<SceneObject>(reference->tapEffectR)}) {
    piece->SetActive(false);
  }
  // hitNum counts from 1 so that 0 can mean "not on the board"; subtract 1 before using it as an
  // index.
  hitNum = HitNumOf(gachaParam);
  if (hitNum > 0) hitBoard = gachaParam.BoardEffects[hitNum - 1];
  DartsUIRoot& ui = *reference->dartsUIRootScript;
  if (hitBoard) {
    dartsGetStockCtrl = ui.stockCtrlFor4Steps;
    // Steps count from 1 and the text list from 0. A step outside the list simply shows no text.
    const int step = gachaParam.CurrentStep() - 1;
    if (step >= 0 && step < std::ssize(ui.dartsGetTextSprites)) ui.dartsGetTextSprites[step]->SetActive(true);
    if (gachaParam.IsPremiumDarts) {
      cutInType = C::Nothing;
      boardComponent = reference->premiumDarts3DScript;
      // This is a plain interface pointer to the component that boardComponent refers to, so the
      // two must be set together.
      iDartsGacha3D = reference->premiumDarts3DScript.Get();
      reference->darts3DScript->Object()->SetActive(false);
    } else {
      boardComponent = reference->darts3DScript;
      iDartsGacha3D = reference->darts3DScript.Get();
      reference->premiumDarts3DScript->Object()->SetActive(false);
      cutInType = CutInFor(hitBoard->Rarity, Random::Range(0, 100));
    }
    // Not awaited, so Init finishes while pictures are still loading. RoomInit holds the sequence
    // back until isThumbNailLoadComplete is set.
    LoadDartsGachaThumbNail();
    co_return;
  }
  // The won effect isn't on the board, so no darts are played: RoomInit reads this flag and exits
  // at once, and the manager receives the option object instead.
  isNotPlayDarts = true;
  m_Manager->IsGachaEffectUse = false;
  const Ref<SceneObject> option = m_IAsset->LoadSceneObjectImmediately("SpecialGachaOption").Instantiate();
  const Ref<DartsGachaOption> script = option->Get<DartsGachaOption>();
  m_Manager->SpecialGachaOption = option;
  m_Manager->SpecialGachaOptionScript = script;
  option->SetActive(false);
  co_await LoadOptionStock(script);
}

Routine DartsGachaMain::LoadOptionStock(Ref<DartsGachaOption> option) {
  // Stops at the shortest of three limits: three pictures, the widgets in the option and the
  // stocked effects.
  for (int i = 0; i < 3 && i < std::ssize(option->m_StockHoldItemTeture); ++i) {
    if (i >= std::ssize(gachaParam.StockEffectIds)) break;
    co_await LoadEffect(gachaParam.StockEffectIds[i], ICON_PING_TYPE::Large, option->m_StockHoldItemTeture[i]);
  }
}

// Index i means the same prize on the board, on both wheels and in the item list, so these lists
// must keep the same order. Init must have set iDartsGacha3D and dartsGetStockCtrl before this
// runs.
Routine DartsGachaMain::LoadDartsGachaThumbNail() {
  const DartsGachaLill& spinning = *iDartsGacha3D->StartPanelLillScript();
  const DartsGachaLill& stopped = *iDartsGacha3D->StopPanelLillScript();
  const auto& board = gachaParam.BoardEffects;
  for (int i = 0; i < std::ssize(spinning.m_LillIcons) && i < std::ssize(board); ++i) {
    co_await LoadEffect(board[i]->EffectId, ICON_PING_TYPE::Small, OwnMaterial(spinning.m_LillIcons[i]));
    if (i < std::ssize(stopped.m_LillIcons)) {
      co_await LoadEffect(board[i]->EffectId, ICON_PING_TYPE::Small, OwnMaterial(stopped.m_LillIcons[i]));
    }
    // The spinning wheel's icons stay hidden until DispRewardItem has presented the prize list.
    spinning.m_LillIcons[i]->Object()->SetActive(false);
  }
  DartsUIRoot& ui = *reference->dartsUIRootScript;
  const int listed = gachaParam.IsPremiumDarts ? 4 : static_cast<int>(ui.dartsItemTexureArray.size());
  // A cell without a prize of the board shows nothing, neither picture nor name.
  for (int i = 0; i < std::ssize(ui.dartsItemTexureArray); ++i) {
    ui.dartsItemTexureArray[i]->Object()->Parent()->SetActive(i < listed && i < std::ssize(board));
  }
  for (int i = 0; i < listed && i < std::ssize(ui.dartsItemTexureArray) && i < std::ssize(board); ++i) {
    co_await LoadEffect(board[i]->EffectId, ICON_PING_TYPE::Large, ui.dartsItemTexureArray[i]);
    if (i < std::ssize(ui.dartsItemLabels)) {
      const Rec<GachaGroupDartEffect> effect = board[i]->DartEffect();
      ui.dartsItemLabels[i]->SetText(effect ? effect->Label : "");
    }
    if (gachaParam.IsPremiumDarts) continue;
    // The clamp keeps the index within lillTexs, which holds three names by default: rarity 0 is
    // treated as 1 and takes the first, rarity 5 is treated as 3 and takes the last.
    const int rarity = std::clamp(board[i]->Rarity, 1, static_cast<int>(reference->lillTexs.size()));
    const TexturePtr texture = m_IAsset->LoadTextureImmediately(reference->lillTexs[rarity - 1]);
    for (const DartsGachaLill* wheel : {&spinning, &stopped}) {
      if (i >= std::ssize(wheel->m_LillPanels)) continue;
      if (const Ref<Quad> panel = wheel->m_LillPanels[i]->Get<Quad>()) OwnMaterial(panel)->SetTexture(texture);
    }
  }
  const Ref<Quad> icon = reference->dartsGetItemIconScript->m_ItemIconGO;
  co_await LoadEffect(gachaParam.HitEffectId, ICON_PING_TYPE::Large, OwnMaterial(icon));
  co_await LoadEffect(gachaParam.HitEffectId, ICON_PING_TYPE::Large, ui.uiPanelGetTexture);
  const int step = gachaParam.CurrentStep() - 1;
  if (step >= 0 && step < std::ssize(dartsGetStockCtrl->m_StockGetItemTexture)) {
    // Loaded now but not activated here; GetRewardItem2 reveals this picture once the prize is
    // won.
    co_await LoadEffect(gachaParam.HitEffectId, ICON_PING_TYPE::Large, dartsGetStockCtrl->m_StockGetItemTexture[step]);
  }
  // Slots before the current step show prizes already held. On step 3, step is 2 here, so slots 0
  // and 1 are filled and shown while the new prize goes to slot 2 of the other list.
  for (int j = 0; j < step && j < std::ssize(gachaParam.StockEffectIds); ++j) {
    if (j >= std::ssize(dartsGetStockCtrl->m_StockHoldItemTeture)) break;
    co_await LoadEffect(gachaParam.StockEffectIds[j], ICON_PING_TYPE::Large,
                        dartsGetStockCtrl->m_StockHoldItemTeture[j]);
    dartsGetStockCtrl->m_StockHoldItemTeture[j]->Object()->SetActive(true);
  }
  // Must stay last, because RoomInit takes it to mean that every picture above has been handled.
  isThumbNailLoadComplete = true;
}

void DartsGachaMain::Enter() {
  isLoop = true;
  state = S::Room_Init;
  mainSequence();
}

// RunState is awaited, so a state's waits and animations finish before the next state starts, at
// least one frame later. Clearing isLoop ends the loop after the current state.
Routine DartsGachaMain::mainSequence() {
  while (isLoop) {
    co_await RunState();
    co_await NextFrame();
  }
}

Routine DartsGachaMain::RunState() {
  DartsUIRoot& ui = *reference->dartsUIRootScript;
  switch (state) {
    case S::Room_Init: co_await RoomInit(); break;
    case S::Room_MoveIn:
      reference->darts3D->SetActive(true);
      reference->dartsUIRoot->SetActive(true);
      iDartsGacha3D->DartsPanel()->SetActive(true);
      dartsGetStockCtrl->Object()->SetActive(true);
      co_await Seconds(waitForAnime_HoldUIIn);
      state = S::Disp_RewardItem;
      break;
    case S::Disp_RewardItem: co_await DispRewardItem(); break;
    case S::Darts_RollStart:
      // The music is started through a delayed callback, so the state goes on to the spin without
      // waiting for it.
      AsyncManager::Instance()->Delay(1, [] { AudioManager::PlayBGM(BgmNames::GachaDartsLoop); });
      iDartsGacha3D->DartsPanelAnimator()->SetEnabled(true);
      iDartsGacha3D->DartsPanelAnimator()->Play("DartsRotateEnter", 0);
      // The last argument makes the sound loop; it runs on through the touch and cut-in states
      // until DartsStop fades it out.
      AudioManager::PlayGachaSE(GACHA_SE::Gacha_Darts_Rotate_Loop, 1, 1, true);
      co_await Seconds(waitForAnime_DartsRotateEnter);
      state = S::Darts_StartWaitForTouch;
      break;
    case S::Darts_StartWaitForTouch:
      ui.dartsTouchScreen->SetActive(true);
      co_await Seconds(waitForAnime_TouchScreen);
      state = S::Darts_WaitTouch;
      break;
    // Runs again each frame, since WaitTouch leaves the state alone until a touch hits something.
    case S::Darts_WaitTouch: WaitTouch(); break;
    case S::Darts_DispCutIn:
      if (cutInType != C::Nothing) {
        const bool rainbow = cutInType == C::Rainbow;
        // Background 0 belongs to the rainbow cut-in and background 1 to the orange one.
        ui.dartsCutinBgs.at(rainbow ? 0 : 1)->SetActive(true);
        ui.dartsCutin->SetActive(true);
        AudioManager::PlayGachaSE(rainbow ? GACHA_SE::Gacha_Darts_Cutin_Rainbow : GACHA_SE::Gacha_Darts_Cutin_Orange);
        co_await Seconds(rainbow ? waitForAnime_DartsCutInRainbow : waitForAnime_DartsCutInOrange);
        ui.dartsCutin->SetActive(false);
      }
      state = S::Darts_Stop;
      break;
    case S::Darts_Stop:
      co_await DartsStop();
      co_await Seconds(waitForAnime_LillStop);
      state = S::Panel_ReversalJudge;
      break;
    case S::Panel_ReversalJudge: state = S::Panel_DispGetRewardItem1; break;
    case S::Panel_DispGetRewardItem1: co_await GetRewardItem1(); break;
    case S::Panel_DispGetRewardItem2: co_await GetRewardItem2(); break;
    // The loop ends here, and from then on the touch handler alone decides when the draw exits.
    case S::Darts_End:
      isLoop = false;
      ui.dartsEndTouch->SetActive(true);
      waitTapEvent();
      break;
    default: break;
  }
}

Routine DartsGachaMain::RoomInit() {
  if (isNotPlayDarts) {
    IsExit = true;
    isLoop = false;
    co_return;
  }
  const Ref<NormalGachaMain> normal = m_Manager->NormalGacha;
  // The normal draw may be absent, so each use of it is guarded; the darts cameras are switched on
  // either way.
  if (normal) co_await normal->slideLastCharactor();
  co_await Seconds(0.2f);
  if (normal) normal->SetCameraDisabled();
  reference->specialGachaUIMain2DCamera->SetActive(true);
  reference->cameraRoot->SetActive(true);
  if (normal) {
    if (const Ref<Animator> bg = normal->GetBgAnimator()) bg->Play("BGDoorOpen");
  }
  co_await Seconds(1.0f);
  // The old background is removed only after the one-second wait, so that the door animation
  // started above can be seen.
  if (normal) {
    normal->SetBgDisabled();
    normal->SetSceneObjectsDisabled();
  }
  // If pictures are still loading, the state stays at Room_Init and the next pass runs this whole
  // step again, waits included.
  if (isThumbNailLoadComplete) state = S::Room_MoveIn;
}

Routine DartsGachaMain::DispRewardItem() {
  DartsUIRoot& ui = *reference->dartsUIRootScript;
  ui.dartsMaoh->SetActive(true);
  ui.dartsItemRoot->SetActive(true);
  ui.dartsItemRootAnimator->SetEnabled(true);
  ui.dartsItemRootAnimator->Play(gachaParam.IsPremiumDarts ? "DartsItemViewPremium" : "DartsItemView", 0);
  (gachaParam.IsPremiumDarts ? ui.premiumMaohBody : ui.maohBody)->SetActive(true);
  if (const Ref<Animator> maoh = ui.dartsMaoh->Get<Animator>()) maoh->Play("DartsMaohEnter", 0);
  co_await Seconds(waitForAnime_DartsItemView);
  // The icons were hidden during loading and appear just before the wheel starts to roll.
  for (const Ref<Quad>& icon : iDartsGacha3D->StartPanelLillScript()->m_LillIcons) icon->Object()->SetActive(true);
  state = S::Darts_RollStart;
}

void DartsGachaMain::WaitTouch() {
  // Only a touch that began this frame counts, so a finger already held down doesn't throw the
  // dart.
  if (Touches::Count() < 1 || !Touches::Began() || !Touches::Current()) return;
  const std::optional<RayHit> hit =
      Collider::Raycast(reference->camera2->ScreenRay(Touches::Current()->position), RAY_LENGTH);
  // A touch that misses every collider within RAY_LENGTH changes nothing, and the next frame polls
  // again.
  if (!hit) return;
  // DartsStop and GetRewardItem1 reuse this point, so it must be stored before the state moves on.
  touchWorldPosition = hit->point;
  reference->dartsLockOn->SetPosition(touchWorldPosition);
  reference->dartsLockOn->SetActive(true);
  DartsUIRoot& ui = *reference->dartsUIRootScript;
  if (const Ref<Animator> maoh = ui.dartsMaoh->Get<Animator>()) maoh->Play("DartsMaohTap", 0);
  ui.dartsTouchScreen->SetActive(false);
  state = S::Darts_DispCutIn;
}

// Prepares the stopped wheel first and swaps it in for the spinning one near the end. Nothing in
// here waits; the caller adds the pause that lets the stop be seen.
Routine DartsGachaMain::DartsStop() {
  const DartsGachaLill& stopped = *iDartsGacha3D->StopPanelLillScript();
  for (int i = 0; i < std::ssize(stopped.m_LillPanels); ++i) {
    // The animators of all panels but the won one are enabled; i counts from 0 and hitNum from 1.
    if (i + 1 == hitNum) continue;
    if (const Ref<Animator> animator = stopped.m_LillPanels[i]->Get<Animator>()) animator->SetEnabled(true);
  }
  const Ref<SceneObject> wheel = iDartsGacha3D->StopPanelLill();
  const Ref<SceneObject> arrow = reference->dartsArrow;
  arrow->SetParent(wheel, Keep::LocalPose);
  arrow->SetLocalScale(1);
  // The touch was saved in world space. Its position local to the wheel serves both as the arrow's
  // place under its new parent and as the landing point for StopRotation.
  const Vec3 landing = wheel->WorldToLocal(touchWorldPosition);
  arrow->SetLocalPosition(landing);
  const Vec3 centre = iDartsGacha3D->StopPanelCenter()->LocalPosition();
  const Vec3 euler = wheel->LocalEuler();
  // At least 1, because StopRotation divides by the panel count.
  const int panels = std::max<int>(1, std::ssize(stopped.m_LillPanels));
  iDartsGacha3D->StopPanelRotate()->SetLocalEuler(
      {euler.x, euler.y, StopRotation(hitNum, panels, {landing.x, landing.y}, {centre.x, centre.y})});

  // Premium boards have no cut-in, since Init sets it to Nothing, so they are named separately to
  // get the grand effect.
  const bool grand = cutInType == C::Rainbow || gachaParam.IsPremiumDarts;
  if (const Ref<Animator> camera = reference->cameraRoot->Get<Animator>())
    camera->Play(grand ? "DartsHitR" : "DartsHit", 0);
  const Ref<SceneObject> effect = grand ? reference->tapEffectR : reference->tapEffectO;
  effect->SetLocalScale(1);
  effect->SetPosition(touchWorldPosition);
  effect->SetActive(true);
  AudioManager::PlayGachaSE(grand ? GACHA_SE::Gacha_Darts_Hit_Rainbow : GACHA_SE::Gacha_Darts_Hit_Normal);

  iDartsGacha3D->DartsPanel()->SetActive(false);
  reference->dartsLockOn->SetActive(false);
  iDartsGacha3D->DartsPanelStop()->SetActive(true);
  arrow->SetActive(true);
  AudioManager::StopBGM();
  AudioManager::StopLoopSEWithFadeOut(2);
  AudioManager::PlayBGM(BgmNames::None);
  co_return;
}

Routine DartsGachaMain::GetRewardItem1() {
  const Ref<SceneObject> icon = reference->dartsGetItemIcon;
  icon->SetParent(iDartsGacha3D->DartsPanelStop(), Keep::LocalPose);
  icon->SetLocalScale(1);
  icon->SetPosition(touchWorldPosition);
  icon->SetActive(true);
  co_await Seconds(waitForAnime_GetItemIcon);
  Tween::ScaleTo(icon, ICON_TARGET, {.duration = waitForAnime_DartsUIGetMove, .ease = Ease::OutSine});
  // Wait has no action in RunState. The state stays there during the move and advances when the
  // icon arrives.
  state = S::Wait;
  co_await Tween::MoveTo(icon, ICON_TARGET, {.duration = waitForAnime_DartsUIGetMove, .ease = Ease::OutSine});
  state = S::Panel_DispGetRewardItem2;
}

Routine DartsGachaMain::GetRewardItem2() {
  DartsUIRoot& ui = *reference->dartsUIRootScript;
  reference->dartsGetItemIcon->SetActive(false);
  // Without a board entry the prize counts as rarity 3. Rarity 1 uses the first particle effect,
  // and a rarity beyond the list shows none.
  const int rarity = hitBoard ? hitBoard->Rarity : 3;
  if (rarity >= 1 && rarity <= std::ssize(ui.dartsGetParticles)) ui.dartsGetParticles[rarity - 1]->SetActive(true);
  ui.dartsUIGet->SetActive(true);
  co_await Seconds(waitForAnime_DartsUIGet);
  const int step = gachaParam.CurrentStep() - 1;
  if (step >= 0 && step < std::ssize(dartsGetStockCtrl->m_StockGetItemTexture)) {
    dartsGetStockCtrl->m_StockGetItemTexture[step]->Object()->SetActive(true);
  }
  co_await Seconds(waitForAnime_DartsUIGet);
  ShowTalk();
  if (const Ref<Animator> maoh = ui.dartsMaoh->Get<Animator>()) maoh->Play("DartsMaohGet", 0);
  co_await Seconds(waitForAnime_MahoSelifIn);
  state = S::Darts_End;
}

void DartsGachaMain::ShowTalk() {
  DartsUIRoot& ui = *reference->dartsUIRootScript;
  const int rarity = hitBoard ? hitBoard->Rarity : 3;
  if (gachaParam.IsPremiumDarts) {
    // The draw runs from 1 to 100, so a limit of 50 picks the first list in 49/99 of cases, just
    // under half.
    const auto& texts =
        Random::Range(1.0f, 100.0f) <= SERIF_DECIDE_RATE ? ui.dartsMaho2StepTexts : ui.dartsMaho3StepTexts;
    if (!texts.empty()) texts.front()->SetActive(true);
    if (ui.premiumDartsMahoFaces.size() > 2) ui.premiumDartsMahoFaces[2]->SetActive(false);
    if (!ui.premiumDartsMahoFaces.empty()) ui.premiumDartsMahoFaces[0]->SetActive(true);
    return;
  }
  const int step = gachaParam.CurrentStep();
  const auto* texts = step == 1   ? &ui.dartsMaho1StepTexts
                      : step == 2 ? &ui.dartsMaho2StepTexts
                      : step == 3 ? &ui.dartsMaho3StepTexts
                                  : nullptr;
  // The step picks the list and the rarity the line in it: step 2 with rarity 1 shows the first
  // text of dartsMaho2StepTexts. Other steps than 1 to 3 have no text.
  if (texts && rarity - 1 < std::ssize(*texts)) texts->at(rarity - 1)->SetActive(true);
  // The third face is turned off before the rarity's face is turned on. In the reverse order,
  // rarity 3 would end up with its own face hidden.
  if (ui.dartsMaohFaces.size() > 2) ui.dartsMaohFaces[2]->SetActive(false);
  if (rarity - 1 < std::ssize(ui.dartsMaohFaces)) ui.dartsMaohFaces[rarity - 1]->SetActive(true);
}

void DartsGachaMain::waitTapEvent() {
  tapHandler = Touches::Down().Add(this, [this](Vec2) {
    // The handler removes itself on the first touch, so it fires once. The exchange resets
    // tapHandler to -1, leaving no stale id behind.
    Touches::Down().Remove(std::exchange(tapHandler, -1));
    IsExit = true;
  });
}

}  // namespace olvane
