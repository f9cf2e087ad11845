/*
 * Runs the treasure board's presentation as a state machine. Init turns the draw's data into a
 * list of closed panels, loads the pictures and fixes the cursor's timing; Enter then starts
 * mainSequence, which calls RunState once a pass, and the states set m_State to move on. The
 * cursor walks places in m_notOpendList, not panel numbers, and steps when m_PassedTime has caught
 * up with m_Duration. A draw that opens the ninth panel skips this run and ends with the board's
 * renewal. Init has to finish before Enter, since the states read what it prepares.
 */
#include "gacha/variants/treasure_gacha.h"

#include <algorithm>
#include <cmath>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/input/touches.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/world3d/material.h"
#include "engine/world3d/quad.h"
#include "framework/debug.h"
#include "gacha/presentation/gacha_effect_page.h"
#include "gacha/presentation/gacha_small_pieces.h"
#include "gacha/presentation/normal_gacha_main.h"
#include "model/items/item.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

using S = TreasureGachaMain::StateType;

constexpr int PANEL_COUNT = 9;
// Counts the panels opened before this draw, without the won one: with eight open, this draw opens
// the ninth and last.
constexpr int LAST_ONE_OPENED = 8;
constexpr float FACE_DOWN = -180;

void Play(const Ref<Animator>& animator, const std::string& state) {
  if (!animator) return;
  animator->SetEnabled(true);
  animator->Play(state, 0);
}

// The picture of the item, on a quad's own material.
Coroutine<TexturePtr> LoadIcon(std::optional<std::int64_t> itemId, Ref<SceneObject> body) {
  const Rec<Item> item = itemId ? Item::Find(*itemId) : nullptr;
  const Ref<Quad> quad = body ? body->Get<Quad>() : nullptr;
  if (!item || !quad) co_return nullptr;
  // The quad gets its own copy of the material before the texture is loaded into it. Without the
  // copy, quads that share a material would all show the picture loaded last.
  quad->SetMaterial(std::make_shared<Material>(*quad->GetMaterial()));
  co_return co_await ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, quad->GetMaterial());
}

// Gives null for an index outside the list, which lets callers pass rare - 1 directly: a rarity of
// 0 becomes -1 and yields no object.
Ref<SceneObject> At(const WiredList<SceneObject>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

}  // namespace

DEFINE_COMPONENT(GachaUIPanelPfbCtrl);
DEFINE_COMPONENT(GachaUIPanelGetCtrl);
DEFINE_COMPONENT(NewyearGachaCtrl);

void NewyearGachaCtrl::Start() {
  // An empty list has no index to draw. The scrolls that are not chosen keep the state they have,
  // so they must start inactive for a single one to show.
  if (m_KakejikuArray.empty()) return;
  m_KakejikuArray[Random::Range(0, static_cast<int>(m_KakejikuArray.size()))]->SetActive(true);
}

DEFINE_COMPONENT(TreasureGachaMain);

// Makes the top speed slower the more panels are open. With 4 opened, 5 closed and the won panel
// at place 1, fastest is 0.005 + 0.095 × 0.125 × 4 = 0.0525 s, slowdownSteps is 7.96 / 0.9475 cut
// to 8, slowdownStart is 1 + 8 % 5 - 2 = 2, and growth is 0.7475 / 8, about 0.093 s a step.
TreasureGachaMain::Timing TreasureGachaMain::TimingFor(int openedBefore, int closed, int hitIndexInClosed) {
  constexpr float SLOWEST = 0.8f;
  constexpr float FASTEST = 0.005f;
  constexpr int STEPS = 8;
  Timing timing;
  timing.fastest = FASTEST;
  if (openedBefore >= 1)
    timing.fastest = FASTEST + (SLOWEST - 0.7f - FASTEST) * 0.125f * static_cast<float>(openedBefore);
  timing.slowdownSteps = static_cast<int>(static_cast<float>(STEPS) * (1 - FASTEST) / (1 - timing.fastest));
  // A remainder by zero is undefined, so with no closed panel the offset counts as 0.
  const int start = hitIndexInClosed + (closed > 0 ? timing.slowdownSteps % closed : 0) - 2;
  // The start must be a place the cursor visits, because Decelerate waits until m_current_count
  // equals it and that count runs from 0 to closed - 1. With 9 closed and the won panel at place
  // 4, 4 + 8 - 2 = 10 is cut to 8; with one closed panel, -2 is raised to 0.
  timing.slowdownStart = start >= closed ? closed - 1 : std::max(start, 0);
  timing.growth = (SLOWEST - timing.fastest) / static_cast<float>(std::max(1, timing.slowdownSteps));
  return timing;
}

Ref<SceneObject> TreasureGachaMain::Cursor() const { return m_Reference->CursolDozuzu; }

Routine TreasureGachaMain::Init() {
  m_GachaParam.setParseData(m_Data);
  m_Reference = Object()->Get<TreasureGachaReference>();
  m_PanelGachaItemIDs1 = m_GachaParam.Sheet1;
  m_PanelGachaItemIDs2 = m_GachaParam.Sheet2;
  m_Manager->IsGachaEffectUse = true;

  m_HitNumber = m_GachaParam.Hit_mum;
  // An answer without the list has no panel opened before.
  m_OpendIDs = m_GachaParam.Openeds.value_or(std::vector<int>{});
  // The won panel may already be in the opened list. It is taken out so that it starts closed, can
  // be reached by the cursor and does not count in openedBefore.
  std::erase(m_OpendIDs, m_HitNumber);
  m_notOpendList.clear();
  // The closed panels stay in ascending order, and their index here is the cursor's place. With 0
  // and 3 opened the list is 1, 2, 4, 5, 6, 7, 8, so place 2 means panel 4.
  for (int id = 0; id < PANEL_COUNT; ++id) {
    if (std::find(m_OpendIDs.begin(), m_OpendIDs.end(), id) == m_OpendIDs.end()) m_notOpendList.push_back(id);
  }
  m_max_count = static_cast<int>(m_notOpendList.size());
  m_panelItemIDs = m_GachaParam.Rounded_count != 0 ? m_PanelGachaItemIDs2 : m_PanelGachaItemIDs1;

  const Ref<GachaUIPanelPfbCtrl> sheet = m_Reference->PanelParentPfbCtrl->Get<GachaUIPanelPfbCtrl>();
  // The loop stops at the shorter of the two lists, so a sheet with fewer prizes than panels
  // leaves the remaining panels without a new picture.
  for (int i = 0; i < std::ssize(sheet->panels) && i < std::ssize(m_panelItemIDs); ++i) {
    co_await LoadIcon(m_panelItemIDs[i].item_id, sheet->panels[i]->Find("PanelIcon"));
  }
  for (int j = 0; j < std::ssize(sheet->m_HasTextureGos) && j < std::ssize(m_PanelGachaItemIDs2); ++j) {
    co_await LoadIcon(m_PanelGachaItemIDs2[j].item_id, sheet->m_HasTextureGos[j]);
  }
  // Panels opened by earlier draws are turned at once, without animation. Only the x angle
  // changes; ids outside the sheet are skipped.
  for (const int opened : m_OpendIDs) {
    if (opened < 0 || opened >= std::ssize(sheet->panels)) continue;
    const Vec3 euler = sheet->panels[opened]->LocalEuler();
    sheet->panels[opened]->SetLocalEuler({FACE_DOWN, euler.y, euler.z});
  }
  co_await NextFrame();

  m_HitExpectedValue = m_GachaParam.Hit_Rare;
  const Ref<GachaUIPanelGetCtrl> prize = m_Reference->PanelGetPfbCtrl->Get<GachaUIPanelGetCtrl>();
  if (m_HitNumber >= 0 && m_HitNumber < std::ssize(m_panelItemIDs) && m_panelItemIDs[m_HitNumber].item_id) {
    const GachaTreasureSheetParam& won = m_panelItemIDs[m_HitNumber];
    if (const Rec<Item> item = Item::Find(*won.item_id)) {
      prize->prizeName->SetText(won.amount ? Format("{0}×{1:#,0}", item->Label, *won.amount) : item->Label);
      co_await ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, prize->m_Texture);
    }
  }

  const int openedBefore = static_cast<int>(m_OpendIDs.size());
  // The place of the won panel among the closed ones, not its number. If it is not in the list,
  // the distance equals the list's size and TimingFor still clamps the start into range.
  const auto hitAt = std::find(m_notOpendList.begin(), m_notOpendList.end(), m_HitNumber);
  const Timing timing = TimingFor(openedBefore, m_max_count, static_cast<int>(hitAt - m_notOpendList.begin()));
  // The run begins at the slowest step of 0.8 s; Accelerate then brings m_Duration down to the
  // fastest one.
  m_Duration = m_RouletMaxDulationTime;
  m_RouletMinDulationTime = timing.fastest;
  m_decelateInterval = timing.slowdownSteps;
  m_decelateStartPos = timing.slowdownStart;
  m_deltaDecVelocity = timing.growth;

  m_MaohFacePre = At(sheet->m_MaohFacialExpression, 0);
  // With only one closed panel there is nothing to choose from, so the host gets another face here
  // in place of the words before the run.
  if (openedBefore == LAST_ONE_OPENED) {
    changeMaohFace(m_MaohFacePre, At(m_Reference->MaohFacialExpression, 3));
  } else {
    maohBallooonCangeIsExit(nullptr, m_Reference->MaohTextBeforeSlot);
  }
}

void TreasureGachaMain::Enter() {
  m_IsLoop = true;
  m_State = S::Wait;
  mainSequence();
}

// Time is added once a pass, so a long wait inside a state adds just one frame's delta to
// m_PassedTime. The NextFrame after each RunState keeps a state that does not wait from looping
// within a single frame.
Routine TreasureGachaMain::mainSequence() {
  while (m_IsLoop) {
    m_PassedTime += Clock::DeltaTime();
    Debug::Log(EnumName(m_State));
    co_await RunState();
    co_await NextFrame();
  }
}

// The position is taken from the piece two levels up. A panel that is missing or lacks those
// parents gives the origin.
Vec3 TreasureGachaMain::TargetOf(int panel) const {
  const Ref<SceneObject> piece = At(m_Reference->Panels, panel);
  if (!piece || !piece->Parent() || !piece->Parent()->Parent()) return Vec3(0);
  return piece->Parent()->Parent()->LocalPosition();
}

// Takes a place in m_notOpendList and ignores one outside it. The cursor keeps its own z, so its
// depth relative to the panels does not change.
void TreasureGachaMain::coursolMove(int posId) {
  if (posId < 0 || posId >= std::ssize(m_notOpendList)) return;
  const Vec3 target = TargetOf(m_notOpendList[posId]);
  const Ref<SceneObject> cursor = Cursor();
  cursor->SetLocalPosition({target.x, target.y, cursor->LocalPosition().z});
}

// Between steps m_current_count names the place to show next, not the one shown. It starts at 1
// because FairyFly has already put the cursor on place 0, and it wraps after the last closed
// panel: with 5 closed, 4 is followed by 0.
void TreasureGachaMain::CursorStep() {
  coursolMove(m_current_count);
  AudioManager::PlayGachaSE(GACHA_SE::Gacha_Panel_Select02, 1, 1, false);
  m_current_count = m_current_count >= m_max_count - 1 ? 0 : m_current_count + 1;
}

int TreasureGachaMain::RareOf(int panel) const {
  return panel >= 0 && panel < std::ssize(m_panelItemIDs) ? m_panelItemIDs[panel].rare : 0;
}

// Handles one state per call. Several states set m_State before their last wait, so State() may
// already name the next state while the current one is still waiting.
Routine TreasureGachaMain::RunState() {
  TreasureGachaReference& ref = *m_Reference;
  const Ref<GachaUIPanelPfbCtrl> sheet = ref.PanelParentPfbCtrl->Get<GachaUIPanelPfbCtrl>();
  const int openedBefore = static_cast<int>(m_OpendIDs.size());
  switch (m_State) {
    case S::Wait: {
      const Ref<NormalGachaMain> normal = m_Manager->NormalGacha;
      if (normal) co_await normal->slideLastCharactor();
      if (normal) normal->SetCameraDisabled();
      ref.SpecialGachaCamera->SetActive(true);
      ref.SpecialGachaUIMain2DCamera->SetActive(true);
      co_await Seconds(1);
      Play(ref.PanelGachaAnimator, "FrameStart");
      co_await Seconds(0.8f);
      m_State = S::FairyFly;
      break;
    }
    case S::FairyFly:
      coursolMove(0);
      ref.Dozuzu->SetActive(false);
      ref.Dozuzu->SetActive(true);
      Play(ref.DozuzuAnimator, "PanelDozuzuEnter");
      if (openedBefore == LAST_ONE_OPENED) {
        co_await Seconds(0.5f);
        maohBallooonCangeIsExit(m_MaohTxtPre, ref.MaohTextAfterGift);
        co_await Seconds(0.5f);
        m_State = S::FairyFlyaway;
      } else {
        co_await Seconds(1);
        // This is not awaited: the words change about half a second later, while the cursor is
        // already running.
        maohBalloonChangeIsExitEnter(m_MaohTxtPre, ref.MaohTextInSlot, 0.5f);
        m_State = S::Accelerate;
      }
      break;
    case S::Accelerate:
      // The tween may start only once, although this state runs every frame. It shortens
      // m_Duration from 0.8 s to the fastest step over 3.5 s, and its end callback moves on to the
      // next state.
      if (m_isFirstAccelerate) {
        m_isFirstAccelerate = false;
        Tween::Value(
            this, m_Duration, m_RouletMinDulationTime,
            {.duration = m_AcceDecDuration, .ease = Ease::InSine, .onEnd = [this] { m_State = S::Rentention; }},
            [this](float value) { m_Duration = value; });
      }
      if (m_Duration < m_PassedTime) {
        m_PassedTime = 0;
        CursorStep();
      }
      break;
    case S::Rentention:
      m_RetentionTime += Clock::DeltaTime();
      if (m_Duration <= m_PassedTime) {
        m_PassedTime = 0;
        CursorStep();
        // The change is tested only on a step, so the constant speed lasts at least m_Amount, 2
        // seconds, and ends together with a cursor move.
        if (m_RetentionTime > m_Amount) m_State = S::Decelerate;
      }
      break;
    case S::Decelerate:
      if (m_Duration < m_PassedTime) {
        CursorStep();
        // The cursor keeps its top speed until the next place to show is the slowdown start. The
        // first lengthening is added here, the others in Hit.
        if (m_current_count == m_decelateStartPos) {
          m_State = S::Hit;
          m_Duration += m_deltaDecVelocity;
        }
        m_PassedTime = 0;
      }
      break;
    case S::Hit:
      if (m_Duration < m_PassedTime) {
        m_Duration += m_deltaDecVelocity;
        const int panel = m_current_count < std::ssize(m_notOpendList) ? m_notOpendList[m_current_count] : -1;
        // Two conditions must hold together to stop: the step has slowed to 0.8 s and the cursor
        // is about to show the won panel. Otherwise it goes on, and each further step is longer
        // still.
        if (m_Duration >= m_RouletMaxDulationTime && panel == m_HitNumber) m_State = S::FairyFlyaway;
        coursolMove(m_current_count);
        AudioManager::PlayGachaSE(
            m_State == S::FairyFlyaway ? GACHA_SE::Gacha_Panel_SelectStop : GACHA_SE::Gacha_Panel_Select02, 1, 1,
            false);
        // Face and words follow the cursor only once a step lasts over half a second. That leaves
        // the balloon's change, about 0.07 s, time to finish before the next step starts another.
        if (m_Duration > 0.5f) {
          const int rare = RareOf(panel);
          changeMaohFace(m_MaohFacePre, At(sheet->m_MaohFacialExpression, rare - 1));
          maohBalloonChangeIsExitEnter(m_MaohTxtPre, At(sheet->m_MaohTexts_Rarerity, rare - 1), 0);
        }
        m_current_count = m_current_count >= m_max_count - 1 ? 0 : m_current_count + 1;
        m_PassedTime = 0;
      }
      break;
    case S::FairyFlyaway:
      Play(ref.DozuzuAnimator, "PanelDozuzuExit");
      m_State = S::HitAnimEnter;
      break;
    case S::HitAnimEnter:
      ref.PanelGetPfbCtrl->SetActive(true);
      if (ref.PanelGetAnimator) {
        ref.PanelGetAnimator->SetEnabled(true);
        ref.PanelGetAnimator->Play("PanelGetEnter", 0);
      }
      m_State = S::WaitInput;
      // The touch is listened for before the prize's entry has played out. A touch during the 0.35
      // s wait is remembered in m_IsTapped and taken up on the first pass of WaitInput.
      waitTapEvent();
      AudioManager::PlayGachaSE(
          m_HitExpectedValue > 2 ? GACHA_SE::Gacha_Panel_GetRare : GACHA_SE::Gacha_Panel_GetNormal, 1, 1, false);
      co_await Seconds(0.35f);
      break;
    case S::WaitInput:
      ref.GachaUISuggestTouch->SetActive(true);
      if (ref.GachaUISuggestTouchAnimator) {
        ref.GachaUISuggestTouchAnimator->SetEnabled(true);
        ref.GachaUISuggestTouchAnimator->Play("Kyouka_Touch");
      }
      if (m_IsTapped) {
        if (ref.PanelGetAnimator) ref.PanelGetAnimator->Play("PanelGetEnd", 0);
        ref.GachaUISuggestTouch->SetActive(false);
        m_State = S::PanelRevers;
        co_await Seconds(0.35f);
      }
      break;
    case S::PanelRevers:
      if (const Ref<SceneObject> panel = At(ref.Panels, m_HitNumber); panel && panel->Parent()) {
        Play(panel->Parent()->Get<Animator>(), "PanelReverse");
      }
      // With fewer than eight opened before, the board still has closed panels and is simply left.
      // Otherwise this draw has completed it, and NextOpen plays the renewal first.
      m_State = openedBefore < LAST_ONE_OPENED ? S::Exit : S::NextOpen;
      co_await Seconds(1.8f);
      break;
    case S::NextOpen:
      Play(ref.BalloonRootAnimator, "PanelBalloonExit");
      if (m_MaohTxtPre) m_MaohTxtPre->SetActive(false);
      Play(ref.PanelGachaAnimator, "FrameRenewal");
      co_await Seconds(1.5f);
      changeMaohFace(m_MaohFacePre, At(ref.MaohFacialExpression, 2));
      maohBallooonCangeIsExit(m_MaohTxtPre, ref.MaohTextNextStep);
      co_await Seconds(1.5f);
      Play(ref.BalloonRootAnimator, "PanelBalloonExit");
      Play(ref.PanelGachaAnimator, "FrameRenewalExit");
      co_await Seconds(0.25f);
      ref.BalloonRoot->SetActive(false);
      co_await Seconds(1.25f);
      m_State = S::End;
      break;
    case S::Exit:
      maohBalloonChangeIsExitEnter(m_MaohTxtPre, ref.MaohTextNextStep, 0.5f);
      co_await Seconds(2);
      Play(ref.BalloonRootAnimator, "PanelBalloonExit");
      Play(ref.PanelGachaAnimator, "FrameEnd");
      co_await Seconds(1);
      m_State = S::End;
      break;
    case S::End:
      // The handle is replaced by -1 as it is removed, so the stored value no longer names a
      // handler that is gone. IsExit is set last, after the loop has been told to stop.
      Touches::Down().Remove(std::exchange(touchHandler, -1));
      m_IsLoop = false;
      IsExit = true;
      break;
  }
}

// Both parameters are copies for a reason: callers pass m_MaohFacePre, which is overwritten below
// while pre is still needed. By reference, pre would turn into the new face and be faded out
// itself.
void TreasureGachaMain::changeMaohFace(Ref<SceneObject> pre, Ref<SceneObject> next) {
  if (!next || pre == next) return;
  Tween::FadeTo(next, 1, {.duration = 0});
  next->SetActive(true);
  m_MaohFacePre = next;
  if (!pre) return;
  // The positions are read before the fade, and its end callback swaps them, so the new face moves
  // to where the old one stood. Until then both faces are active.
  const Vec3 prePosition = pre->LocalPosition();
  const Vec3 nextPosition = next->LocalPosition();
  Tween::FadeTo(pre, 0, {.duration = 0.2f, .ease = Ease::Linear, .onEnd = [pre, next, prePosition, nextPosition] {
                           pre->SetLocalPosition(nextPosition);
                           next->SetLocalPosition(prePosition);
                           pre->SetActive(false);
                         }});
}

// Changes the words at once, without the exit animation. A null next hides the old words, and the
// balloon still plays its entry.
void TreasureGachaMain::maohBallooonCangeIsExit(Ref<SceneObject> pre, Ref<SceneObject> next) {
  if (m_Reference->BalloonRootAnimator) m_Reference->BalloonRootAnimator->SetEnabled(true);
  if (pre) pre->SetActive(false);
  if (next) next->SetActive(true);
  m_MaohTxtPre = next;
  if (m_Reference->BalloonRootAnimator) m_Reference->BalloonRootAnimator->Play("PanelBalloonEnter", 0);
}

// Like the method above, but the balloon closes first and the words change 0.07 s into that. The
// parameters are copies, so pre stays the text that was current at the call, even if m_MaohTxtPre
// changes during the waits.
Routine TreasureGachaMain::maohBalloonChangeIsExitEnter(Ref<SceneObject> pre, Ref<SceneObject> next, float delay) {
  co_await Seconds(delay);
  const Ref<Animator> balloon = m_Reference->BalloonRootAnimator;
  Play(balloon, "PanelBalloonExit");
  co_await Seconds(0.07f);
  if (pre) pre->SetActive(false);
  if (next) next->SetActive(true);
  m_MaohTxtPre = next;
  if (balloon) balloon->Play("PanelBalloonEnter", 0);
}

void TreasureGachaMain::waitTapEvent() {
  touchHandler = Touches::Down().Add(this, [this](Vec2 position) { treasurSwipeCheck(position); });
}

void TreasureGachaMain::treasurSwipeCheck(Vec2) { m_IsTapped = true; }

}  // namespace olvane
