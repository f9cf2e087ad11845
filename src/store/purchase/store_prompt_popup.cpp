#include "store/purchase/store_prompt_popup.h"

#include <memory>

#include "base/format.h"
#include "engine/widgets/label.h"
#include "framework/text_operations.h"
#include "model/items/item.h"
#include "shell/popups/popup_manager.h"
#include "store/purchase/purchase_manager.h"
#include "store/purchase/screens.h"

namespace olvane {

DEFINE_COMPONENT(StorePromptPopup, ACTIONS(OnClickPay));

void StorePromptPopup::Ask(const std::string& productId, std::function<void(bool)> answer) {
  const auto paid = std::make_shared<bool>(false);
  PopupManager::CreatePopup<StorePromptPopup>({.productId = productId, .onPay = [paid] { *paid = true; }},
                                              [paid, answer] { answer(*paid); });
}

void StorePromptPopup::Init(Params param) {
  const auto args = ArgsOf<StorePromptPopup>(param);
  onPay = args.onPay;
  const std::string productId = args.productId;
  shown = Purchase::First([&](const Purchase& row) { return row.IsAnd() && row.ProductId == productId; });
  const Rec<Purchase>& product = shown;
  // A phone's store names the product as its listing does; this one knows only what the game sells, and writes the
  // price as the game's list wrote it a moment before.
  productLabel->SetText(product ? Concat(Item::Jewel()->Label, Extentions::ToCommaString(product->Jewel),
                                         Item::Jewel()->Unit, PurchaseManager::PriceLabel(*product))
                                : productId);
}

void StorePromptPopup::OnClickPay() {
  if (onPay) onPay();
  Close();
}

}  // namespace olvane
