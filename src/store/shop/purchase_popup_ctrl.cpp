/*
 * Lists the store's products with the player's jewels and passes the chosen product to the
 * caller's action. Each row reports its tap to the popup, which then closes itself. Closing
 * without a choice calls the cancel action instead, and _isSelectedPurchase keeps the two apart.
 */
#include "store/shop/purchase_popup_ctrl.h"

#include <algorithm>

#include "base/format.h"
#include "engine/content/scenes.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_const.h"
#include "framework/text_operations.h"
#include "framework/web_page_urls.h"
#include "model/items/item.h"
#include "model/user/user.h"
#include "net/local_setting.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "shell/web/screens.h"
#include "store/purchase/purchase_manager.h"
#include "store/shop/screens.h"

namespace olvane {
namespace {

// From each of these amounts on, a product shows a larger pile.
constexpr int PILE_STEPS[] = {20, 100, 300};

}  // namespace

DEFINE_COMPONENT(PurchaseItemCtrl, ACTIONS(OnPurchaseSubmit));

void PurchaseItemCtrl::Init(const Ref<PurchasePopupCtrl>& parent, const Rec<Purchase>& purchase) {
  _parent = parent;
  _purchase = purchase;
  // DispCtrl reads _purchase, so it has to come after the fields are set.
  DispCtrl();
}

void PurchaseItemCtrl::DispCtrl() {
  JewelNumLabel->SetText(
      Concat(Item::Jewel()->Label, Extentions::ToCommaString(_purchase->Jewel), Item::Jewel()->Unit));
  priceLabel->SetText(PurchaseManager::PriceLabel(*_purchase));
  sealLabel->SetText(_purchase->Seal);
  pile->SetSprite(PileSprite(_purchase->Jewel));
}

std::string PurchaseItemCtrl::PileSprite(int jewel) {
  // The index is the number of steps that the amount has reached: 19 gives jewel_pile_0, 20 gives
  // jewel_pile_1 and 300 gives jewel_pile_3. PILE_STEPS must stay in ascending order for
  // upper_bound, and a further step needs a further sprite.
  return Concat("jewel_pile_", std::ranges::upper_bound(PILE_STEPS, jewel) - PILE_STEPS);
}

void PurchaseItemCtrl::OnPurchaseSubmit() { _parent->OnSubmitPuchase(_purchase); }

DEFINE_COMPONENT(PurchasePopupCtrl, FIELDS(PurchaseItemTemplate),
                 ACTIONS(OnAggreement, OnClickInformation, OnShowLocalReceipt));

void PurchasePopupCtrl::Init(Params param) {
  const ScreenOf<PurchasePopupCtrl>::Args args = ArgsOf<PurchasePopupCtrl>(param);
  _purchaseAction = args.purchaseAction;
  _cancelAction = args.cancelPurchaseListAction;
  // The button that shows the kept receipt appears only where the debug info setting is on.
  receiptButton->SetActive(LocalSetting::GetShowDebugInfo());
  DispCtrl();
}

void PurchasePopupCtrl::DispCtrl() {
  HasJewelLable->SetText(Extentions::ToCommaString(User::Me()->Amount(Item::Types::Jewel)));
  const auto products = PurchaseManager::PurchaseItemList();
  // The list is captured by value, so makeRow can still be called after this method has returned.
  const auto makeRow = [this, products](std::size_t index) {
    const Ref<PurchaseItemCtrl> row = PurchaseItemTemplate.Instantiate<PurchaseItemCtrl>(ListItemTable->Object());
    // Names count from 1 while the index counts from 0: the first row is 01_1_PurchaseItem.
    row->Object()->SetName(Format("01_{0}_PurchaseItem", index + 1));
    row->Init(this, products[index]);
  };
  RowFeed::Fill(this, products.size(), MAX_PRODUCTS, "The store's products", makeRow,
                [this] { ListItemTable->Reposition(); });
}

void PurchasePopupCtrl::OnSubmitPuchase(const Rec<Purchase>& purchase) {
  LogPurchase(Concat("call purchase id:", purchase->Id), "PurchasePopup");
  SetActive(false);
  _purchaseAction(purchase);
  // Must be set before OnClickClose, which would otherwise call _cancelAction as well and report a
  // chosen purchase as cancelled.
  _isSelectedPurchase = true;
  OnClickClose();
}

void PurchasePopupCtrl::OnClickClose() {
  if (!_isSelectedPurchase) _cancelAction();
  BasePopup::OnClickClose();
}

void PurchasePopupCtrl::OnAggreement() {
  LeaveFor(ScreenOf<AgreementsGemPage>::PATH, KsConst::WEB_PAGE_URL_AGREEMENTS_GEM());
}

void PurchasePopupCtrl::OnClickInformation() {
  LeaveFor(ScreenOf<GemInformationPage>::PATH, KsConst::WEB_PAGE_URL_INFORMATION_GEM());
}

// Closes the list, then opens a web page. On the purchase page the base class's close is called
// directly, which skips _cancelAction; in other scenes the popup's own close runs, so the opener
// still hears that the list was left without a choice.
void PurchasePopupCtrl::LeaveFor(std::string_view pageName, const std::string& url) {
  // On the purchase page, cancelling would go back a page at the same time.
  Scenes::ActiveName() == ScreenOf<PurchasePage>::SCENE ? BasePopup::OnClickClose() : OnClickClose();
  // Both are pages of the web view in its scene, and share its `Args`.
  PageManager::GoScene(ScreenOf<WebViewPage>::SCENE, pageName, ScreenParams<WebViewPage>({.url = url}),
                       {.refreshType = REFRESH_TYPE::ForcePage});
}

void PurchasePopupCtrl::OnShowLocalReceipt() {
  const std::optional<PurchaseReceiptObject> receipt = KeptReceipt::GetStoredPerchasedReceipt();
  // With no receipt kept, the dialog still opens, with a fixed text in its place.
  KsDialogManager::ShowDialog(receipt ? receipt->ToInspect() : "レシートナシ");
}

}  // namespace olvane
