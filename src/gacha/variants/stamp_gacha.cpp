/*
 * Plays the stamp card, from clearing the places already stamped to opening the next box and
 * waiting for a tap. Init turns the current step into a count of earlier stamps, and that count
 * selects the box, the animation, the waiting time and the pictures. Enter then starts a loop in
 * which RunState goes through the states in a fixed order, each waiting before it names the next.
 * The loop stops at Gacha_End, and the tap handler alone sets IsExit.
 */
#include "gacha/variants/stamp_gacha.h"

#include <algorithm>

#include "assets/image_download_manager.h"
#include "assets/simple_assets.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/input/touches.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/world3d/material.h"
#include "engine/world3d/quad.h"
#include "gacha/presentation/gacha_effect_page.h"
#include "gacha/presentation/normal_gacha_main.h"
#include "model/items/item.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

using S = StampGachaMain::StateType;

template <std::size_t N>
bool Holds(const std::array<int, N>& steps, int step) {
  return std::find(steps.begin(), steps.end(), step) != steps.end();
}

void SetSpriteOf(const Ref<SceneObject>& object, const std::string& name) {
  if (!object) return;
  if (const Ref<Sprite> sprite = object->Get<Sprite>()) sprite->SetSprite(name);
}

}  // namespace

DEFINE_COMPONENT(Stamp3DRoot, FIELDS(m_DozuzuMoveDuration), ACTIONS(StopHomeBGM));

DEFINE_COMPONENT(StampGachaReference);

DEFINE_COMPONENT(StampGachaMain);

// Groups the earlier stamps into picture sets: 0 to 1 gives 0, 2 to 4 gives 1, 5 to 7 gives 2 and
// 8 to 9 gives 3. Step 6 has five earlier stamps and so gets set 2. Anything else gives -1, for
// which BuildCard changes no sprites.
int StampGachaMain::StageOf(int stampCount) {
  if (stampCount < 0) return -1;
  if (stampCount <= 1) return 0;
  if (stampCount <= 4) return 1;
  if (stampCount <= 7) return 2;
  if (stampCount <= 9) return 3;
  return -1;
}

Routine StampGachaMain::Init() {
  m_Manager->IsGachaEffectUse = true;
  m_GachaParam = GachaStampParam::StampGachaData(m_Data);
  // An empty parameter object stands in when there is no data, so the calls below have something
  // to work on.
  if (!m_GachaParam) m_GachaParam = std::make_shared<GachaStampParam>();
  // A step without a reward, or a reward that is no item, leaves the reward's picture empty.
  const auto reward = m_GachaParam->CurrentGetReward();
  m_GetItem = reward ? reward->ItemData() : nullptr;
  m_Reference = Object()->Get<StampGachaReference>();
  // The panel names what the box held.
  if (const Ref<Label> label = m_Reference->RewardLabel) {
    label->SetText(m_GetItem ? Format("{0}×{1:#,0}", m_GetItem->Label, reward->Amount) : "");
  }
  // Steps count from 1, so this is both the number of earlier stamps and the index of the box to
  // open: step 4 gives 3, with boxes 0 to 2 done.
  m_StampCount = m_GachaParam->CurrentStep - 1;
  const std::vector<float>& durations = m_Reference->Stamp3DRootScript->DozuzuMoveDuration();
  // Each box has its own travel time; without an entry the wait keeps its earlier value.
  if (m_StampCount >= 0 && m_StampCount < std::ssize(durations)) m_WaitForAnime_BoxOpen = durations[m_StampCount];
  m_StampBaloon_Dozuzu = m_IAsset->LoadTextureImmediately("StampBalloonDozuzu_tx");
  const int step = m_GachaParam->CurrentStep;
  // Left and right steps use different sprites and clips. A step in neither list leaves all three
  // members as they were.
  if (Holds(StampCount_L, step)) {
    m_HandBugItem = m_Reference->HandbagItemSprite_L;
    m_StampText = m_Reference->StampText_L;
    ANIME_STAMP_UIGET = "StampUIGetL";
  } else if (Holds(StampCount_R, step)) {
    m_HandBugItem = m_Reference->HandbagItemSprite_R;
    m_StampText = m_Reference->StampText_R;
    ANIME_STAMP_UIGET = "StampUIGetR";
  }
  m_Reference->Stamp3DRootScript->m_StopHomeBGM = [this] { StopHomeBGM(); };
  co_return;
}

void StampGachaMain::Enter() {
  m_IsLoop = true;
  m_State = S::Wait;
  mainSequence();
}

void StampGachaMain::StopHomeBGM() {
  AudioManager::StopBGM();
  AudioManager::PlayBGM(BgmNames::None);
}

void StampGachaMain::StartHomeBGM() { AudioManager::PlayBGM(BgmNames::HomeNormal); }

Routine StampGachaMain::mainSequence() {
  while (m_IsLoop) {
    co_await RunState();
    co_await NextFrame();
  }
}

Routine StampGachaMain::RunState() {
  StampGachaReference& ref = *m_Reference;
  const Ref<NormalGachaMain> normal = m_Manager->NormalGacha;
  switch (m_State) {
    case S::Wait:
      if (normal) co_await normal->slideLastCharactor();
      ref.SpecialGachaUIMain2DCamera->SetActive(true);
      m_State = S::Effect_Init;
      break;
    case S::Effect_Init:
      ref.GachaUIFlash->SetActive(true);
      co_await Seconds(0.1f);
      ref.Stamp3DRoot->SetActive(true);
      if (normal) {
        normal->SetBgDisabled();
        normal->SetSceneObjectsDisabled();
        normal->SetCameraDisabled();
      }
      if (m_GetItem) {
        // Awaited before the card is built, so the state machine doesn't reach the reveal until
        // this load has returned.
        co_await ImageDownloadManager::LoadTexture(m_GetItem, ICON_PING_TYPE::Large, ref.GetItem->Get<Picture>());
      }
      m_State = S::BG_Create;
      break;
    case S::BG_Create: {
      BuildCard();
      // The flash is still active from Effect_Init, so it is turned off first to make the next
      // call a new activation.
      ref.GachaUIFlash->SetActive(false);
      ref.GachaUIFlash->SetActive(true);
      const Ref<Animator> card = ref.Stamp3DRootAnimator;
      card->SetEnabled(true);
      card->Play(ANIME_STAMP3DROOT_ENTER, 0);
      StartHomeBGM();
      co_await Seconds(m_WaitForAnime_Dozuzu_Move);
      m_State = S::Dozuzu_Move;
      break;
    }
    case S::Dozuzu_Move:
      ref.StampTextEnter->SetActive(true);
      ref.StampUIEnter->SetActive(true);
      if (m_StampCount >= 0 && m_StampCount < std::ssize(ANIME_STAMP3DROOT_DOZUZUMOVES)) {
        ref.Stamp3DRootAnimator->Play(ANIME_STAMP3DROOT_DOZUZUMOVES[m_StampCount], 0);
      }
      co_await Seconds(m_WaitForAnime_BoxOpen);
      m_State = S::Box_Open;
      break;
    case S::Box_Open: {
      const auto& boxes = ref.Stamp3DRootScript->Boxes();
      if (m_StampCount >= 0 && m_StampCount < std::ssize(boxes)) {
        boxes[m_StampCount]->SetEnabled(true);
        boxes[m_StampCount]->Play(ANIME_STAMP3DROOT_BOX_OPEN, 0);
      }
      if (const Ref<Animator> get = ref.StampUIGet->Get<Animator>(); get && !ANIME_STAMP_UIGET.empty()) {
        ref.StampUIGet->SetActive(true);
        get->SetEnabled(true);
        get->Play(ANIME_STAMP_UIGET, 0);
      }
      co_await Seconds(m_WaitForGachaEnd);
      m_State = S::Gacha_End;
      break;
    }
    case S::Gacha_End:
      // Ends the loop here; from now on the screen waits on the touch handler and no longer on a
      // state.
      m_IsLoop = false;
      waitTapEvent();
      break;
    default: break;
  }
}

// Brings the card to the state before this stamp. With three earlier stamps, boxes and icons 0 to
// 2 are hidden, then icon 2 comes back with the balloon texture to mark the latest stamp.
void StampGachaMain::BuildCard() {
  const Stamp3DRoot& card = *m_Reference->Stamp3DRootScript;
  const auto& boxes = card.Boxes();
  const auto& icons = card.PointIcons();
  // The step comes with the answer: the card has only so many places to clear.
  const int stamps = std::min(m_StampCount, static_cast<int>(std::max(boxes.size(), icons.size())));
  for (int i = 0; i < stamps; ++i) {
    if (i < std::ssize(boxes)) boxes[i]->Object()->SetActive(false);
    if (i < std::ssize(icons)) icons[i]->SetActive(false);
  }
  if (m_StampCount > 0 && m_StampCount - 1 < std::ssize(icons)) {
    const Ref<SceneObject>& icon = icons[m_StampCount - 1];
    icon->SetActive(true);
    if (const Ref<Quad> quad = icon->Get<Quad>()) {
      // The quad gets a copy of its material, so the new texture doesn't show on others that share
      // the original.
      quad->SetMaterial(std::make_shared<Material>(*quad->GetMaterial()));
      quad->GetMaterial()->SetTexture(m_StampBaloon_Dozuzu);
    }
  }
  const int stage = StageOf(m_StampCount);
  if (stage < 0) return;
  SetSpriteOf(m_HandBugItem, STAMP_DOZUZU[stage]);
  SetSpriteOf(m_Reference->StampTextEnter, STAMP_APPEAR_TEXT[stage]);
  SetSpriteOf(m_StampText, STAMP_DOZUZU_TEXT[stage]);
}

void StampGachaMain::waitTapEvent() {
  touchHandler = Touches::Down().Add(this, [this](Vec2 position) { swipeCheck(position); });
}

void StampGachaMain::swipeCheck(Vec2) {
  IsExit = true;
  // Removing the handler makes this a single event, and -1 marks that none is registered.
  Touches::Down().Remove(std::exchange(touchHandler, -1));
}

}  // namespace olvane
