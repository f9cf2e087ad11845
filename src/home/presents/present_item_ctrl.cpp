/*
 * Fills a row of the present box or its history from one present: picture, title, amount, reason
 * and date. Init stores the present first, because ShowPicture and the accept tap read it from
 * there; the tap hands it to the PresentPage above the row, which sends the request.
 */
#include "home/presents/present_item_ctrl.h"

#include "assets/image_download_manager.h"
#include "framework/time_texts.h"
#include "home/presents/present_page.h"
#include "home/presents/reward_thumbnail.h"
#include "model/items/item.h"

namespace olvane {

namespace {

constexpr float CARD_SCALE = 0.95f;
constexpr float BEAST_SCALE = 0.85f;

}  // namespace

DEFINE_COMPONENT(PresentItemCtrl, ACTIONS(OnClickRecieve));

void PresentItemCtrl::Init(const Rec<Present>& shown, bool isAcceptButtonDisp) {
  present = shown;
  const bool givesSomething = present->IsCard() || present->IsBeast() || present->IsItem();
  // A waiting present is dated by its creation, one in the history by its deletion.
  const std::optional<DateTime> date = isAcceptButtonDisp ? present->CreatedAt : present->DeletedAt;
  ShowPicture();
  PresentTitle->SetText(fmt::format("{0}[-]", givesSomething ? present->ItemName() : ""));
  PresentNum->SetText(present->DispAmountWithUnit());
  ReasonLabel->SetText(present->Reason);
  // A row whose date the answer could not give shows none, and no clock beside it.
  const std::string dateText = date ? Extentions::MomentText(*date, "MM/dd H:mm") : "";
  PresentDate->SetText(dateText);
  DateClock->SetActive(!dateText.empty());
  AcceptButton->SetActive(isAcceptButtonDisp && !present->IsInvalid());
}

void PresentItemCtrl::ShowPicture() {
  // Units get a thumbnail object and items a downloaded icon; an item without an icon id loads
  // nothing.
  if (present->Kind() == Present::KIND::Unit) {
    const Ref<SceneObject> holder = present->IsCard() ? PresentCardImageRoot : PresentBeastImageRoot;
    // Null when the reward has neither a card nor a beast to draw.
    if (const Ref<SceneObject> thumbnail = AddRewardThumbnail(*present, holder)) {
      thumbnail->SetLocalScale(present->IsCard() ? CARD_SCALE : BEAST_SCALE);
    }
  } else if (const Rec<Item> item = present->Item(); item && item->IconId) {
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, PresentItemImageTexture);
  }
}

void PresentItemCtrl::OnClickRecieve() { Object()->GetInParent<PresentPage>()->OnClickAcceptButton(present); }

}  // namespace olvane
