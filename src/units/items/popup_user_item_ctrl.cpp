/*
 * Fills the block's labels and picture once from the item, the player's gold and the cost of the
 * whole amount.
 */
#include "units/items/popup_user_item_ctrl.h"

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "framework/text_operations.h"
#include "model/items/item.h"
#include "model/user/user.h"

namespace olvane {

DEFINE_COMPONENT(PopupUserItemCtrl);

void PopupUserItemCtrl::Init(const Rec<UserItem>& userItem, int pennyPerUse, int amount) {
  myPennyLabel->SetText(Extentions::ToCommaString(User::Me()->Amount(Item::Types::Penny)));
  // Widened before multiplying, since the product can pass the range of int: 3,000,000 gold each
  // for 1,000 items makes 3,000,000,000.
  usePennyLabel->SetText(Extentions::ToCommaString(std::int64_t{pennyPerUse} * amount));
  itemNameLabel->SetText(userItem->Item()->Label);
  amountLabel->SetText(Format("{0:#,0}個消費します。", amount));
  ImageDownloadManager::LoadTexture(userItem->Item(), ICON_PING_TYPE::Small, itemTexture);
}

}  // namespace olvane
