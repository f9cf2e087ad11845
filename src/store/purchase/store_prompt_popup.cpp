#include "store/purchase/store_prompt_popup.h"

#include "base/format.h"
#include "engine/widgets/label.h"
#include "model/items/item.h"
#include "shell/popups/popup_manager.h"
#include "store/purchase/purchase_manager.h"
#include "store/purchase/screens.h"

namespace olvane {

DEFINE_COMPONENT(StorePromptPopup, ACTIONS(OnClickPay));

void StorePromptPopup::Ask(const std::string& productId, std::function<void(bool)> answer) {
  const Params param{{"productId", productId}};
  PopupManager::CreatePopup<StorePromptPopup>(param, [param, answer] { answer(param.Contains("confirmed")); });
}

void StorePromptPopup::Init(Params param) {
  shared = param;
  const std::string productId = param.Get<std::string>("productId");
  const Rec<Purchase> product =
      Purchase::First([&](const Purchase& row) { return row.IsAnd() && row.ProductId == productId; });
  // A phone's store names the product as its listing does; this one knows only what the game sells.
  productLabel->SetText(product ? Concat(Item::Jewel()->Label, product->Jewel, Item::Jewel()->Unit, "  ￥",
                                         PurchaseManager::PriceText(*product))
                                : productId);
}

void StorePromptPopup::OnClickPay() {
  shared.Set("confirmed", true);
  Close();
}

}  // namespace olvane
