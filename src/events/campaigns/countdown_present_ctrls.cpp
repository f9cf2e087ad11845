/*
 * Drives the 3D box and the flat display of the countdown present from a UserTreasureBox and a
 * bundle of assets. SetRoot has to run before SetResource, which hangs the bundle's templates
 * under the roots found, and SetResource before CreateCountdownBox, which picks a child of the
 * instantiated boxes. If one of these steps finds nothing, the later ones return early and the
 * stage stays empty. On the display side isPlayEnter pairs Enter with Exit, while AlwaysUpdate can
 * be called at any point to refresh timer and gauge.
 */
#include "events/campaigns/countdown_present_ctrls.h"

#include "assets/image_download_manager.h"
#include "assets/simple_assets.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/controls/bar.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "framework/time_texts.h"
#include "model/campaigns/treasure_box.h"
#include "model/campaigns/user_treasure_box.h"
#include "model/items/item.h"

namespace olvane {
namespace {

constexpr float SECONDS_PER_HOUR = 3600;

// Normal and a value outside the enum both end at the last return, so an unknown kind still has a
// box to show.
std::string_view BoxChildOf(int kind) {
  switch (static_cast<TreasureBox::KIND>(kind)) {
    case TreasureBox::KIND::Silver: return "BoxR";
    case TreasureBox::KIND::Gold: return "BoxSR";
    case TreasureBox::KIND::Rainbow: return "BoxUR";
    case TreasureBox::KIND::Normal: break;
  }
  return "BoxN";
}

void Play(const Ref<SceneObject>& object, std::string_view state) {
  if (!object) return;
  if (const Ref<Animator> animator = object->Get<Animator>()) animator->Play(state, 0);
}

}  // namespace

DEFINE_COMPONENT(CountdownPresent3DCtrl);
DEFINE_COMPONENT(CountdownPresentInfoCtrl);

void CountdownPresent3DCtrl::SetRoot() {
  root = World::Find("3DObjectRoot");
  boxesRoot = root ? root->Find("CountdownBoxesRoot") : nullptr;
  bgRoot = root ? root->Find("BGRoot") : nullptr;
}

void CountdownPresent3DCtrl::SetResource(const std::shared_ptr<IAssets>& assets) {
  // The old box and backdrop go before the roots are checked, so a second call for the next box's
  // bundle never stacks two. countdownBox is a child of boxes and must be dropped with it.
  if (boxes) boxes->Destroy();
  if (bg) bg->Destroy();
  boxes = nullptr;
  bg = nullptr;
  countdownBox = nullptr;
  if (!boxesRoot || !bgRoot) return;
  if (const Template box = assets->LoadSceneObjectImmediately("CountDownBoxRoot")) {
    boxes = box.Instantiate(boxesRoot);
    boxes->SetLocalPosition({});
  }
  if (const Template backdrop = assets->LoadSceneObjectImmediately("CountDownBG")) {
    bg = backdrop.Instantiate(bgRoot);
    bg->SetLocalPosition({});
  }
}

void CountdownPresent3DCtrl::CreateCountdownBox(const UserTreasureBox& box, bool enter) {
  if (!boxes) return;
  const Rec<TreasureBox> master = box.TreasureBox();
  // If the child is not found, countdownBox becomes null, and CountdownBoxOpen and
  // CountdownBoxExit then do nothing.
  countdownBox = boxes->Find(BoxChildOf(master ? master->Kind : 0));
  if (!countdownBox) return;
  countdownBox->SetActive(true);
  Play(countdownBox, enter ? "CountDownBox_Enter" : "CountDownBox_Idle_Course");
}

void CountdownPresent3DCtrl::CountdownBoxOpen() { Play(countdownBox, "CountDownBox_Idle_After"); }

void CountdownPresent3DCtrl::CountdownBoxExit() { Play(countdownBox, "CountDownBox_Exit"); }

void CountdownPresentInfoCtrl::SetResource(const std::shared_ptr<IAssets>& assets) {
  // Not a way into a screen: the bundle's picture of the title.
  const TexturePtr title = assets->LoadTextureImmediately("Title");
  titleTexture->SetTexture(title);
  titleTexture->UseNaturalSize();
}

void CountdownPresentInfoCtrl::Init(const UserTreasureBox& box) {
  // A box that can already be received gets no entry; isPlayEnter stays false, so the Exit at its
  // opening is skipped too.
  if (!box.IsReceive()) Enter(box);
}

void CountdownPresentInfoCtrl::Enter(const UserTreasureBox& box) {
  if (isPlayEnter) return;
  mainAnimator->Play("CountDownBoxUI_Enter", 0);
  boxCountLabel->SetText(std::to_string(box.AcceptedCount));
  AlwaysUpdate(box);
  isPlayEnter = true;
}

void CountdownPresentInfoCtrl::AlwaysUpdate(const UserTreasureBox& box) {
  const TimeSpan left = box.LimitTime();
  timerLabel->SetText(KsCommon::RemainTimeFormatDayToHMS(left));
  const Rec<TreasureBox> master = box.TreasureBox();
  // Hours become seconds to match left: a wait of 2 hours gives 7200, and 1800 seconds left set
  // the gauge to 0.25.
  const float whole = master ? static_cast<float>(master->WaitingHour) * SECONDS_PER_HOUR : 0;
  // A box without a wait reads as empty, not as no number.
  timerGaugeSlider->SetValue(whole > 0 ? static_cast<float>(left.TotalSeconds()) / whole : 0);
}

void CountdownPresentInfoCtrl::Exit() {
  if (!isPlayEnter) return;
  mainAnimator->Play("CountDownBoxUI_Exit", 0);
  isPlayEnter = false;
}

void CountdownPresentInfoCtrl::HeaderFooterGrayOutMaskOn() { headerFooterGrayOutMask->SetActive(true); }
void CountdownPresentInfoCtrl::HeaderFooterGrayOutMaskOff() { headerFooterGrayOutMask->SetActive(false); }

void CountdownPresentInfoCtrl::itemGetEffectPlay(const TreasureBoxReward& reward) {
  // itemGetEffectDeactivate switches the object off after a box's last reward, so it has to be on
  // again before the next effect.
  getAnimator->Object()->SetActive(true);
  getAnimator->Play("CountDownBoxGet_Enter", 0);
  // Without this the previous reward's icon would stand beside the new label until the new one
  // loads, or for good if the reward has no item.
  itemTexture->SetTexture(nullptr);
  const Rec<Item> item = reward.Item();
  if (item) ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, itemTexture);
  itemLabel->SetText(Format("{0} {1:#,0}{2}", item ? item->Label : "", reward.Amount, item ? item->Unit : ""));
}

void CountdownPresentInfoCtrl::itemGetEffectExit() { getAnimator->Play("CountDownBoxGet_Exit", 0); }

void CountdownPresentInfoCtrl::itemGetEffectDeactivate() { getAnimator->Object()->SetActive(false); }

}  // namespace olvane
