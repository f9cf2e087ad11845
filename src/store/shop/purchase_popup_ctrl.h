#pragma once

#include <cstddef>
#include <string>

#include "engine/content/template.h"
#include "model/store/purchase.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;
class PurchasePopupCtrl;
class Sprite;
class Table;

// One product in the list.
class PurchaseItemCtrl : public Component {
  COMPONENT(PurchaseItemCtrl, Component);

 public:
  void Init(const Ref<PurchasePopupCtrl>& parent, const Rec<Purchase>& purchase);
  // The picture of the pile for a pack of this many jewels: larger from 20, from 100 and from 300 on.
  static std::string PileSprite(int jewel);
  const Rec<Purchase>& Shown() const { return _purchase; }

 private:
  void DispCtrl();
  void OnPurchaseSubmit();

  Wired<Label> JewelNumLabel{this, "JewelNumLabel"};
  Wired<Label> priceLabel{this, "priceLabel"};
  Wired<Label> sealLabel{this, "sealLabel"};
  Wired<Sprite> pile{this, "pile"};
  Rec<Purchase> _purchase;
  Ref<PurchasePopupCtrl> _parent;
};

// The list of jewel packs.
class PurchasePopupCtrl : public BasePopup {
  COMPONENT(PurchasePopupCtrl, BasePopup);

 public:
  // Of the products that the store offers.
  static constexpr std::size_t MAX_PRODUCTS = 50;

  void Init(Params param) override;
  void OnClickClose() override;
  void OnSubmitPuchase(const Rec<Purchase>& purchase);

 private:
  void DispCtrl();
  void OnAggreement();
  void OnClickInformation();
  void OnShowLocalReceipt();
  void LeaveFor(std::string_view pageName, const std::string& url);

  Template PurchaseItemTemplate;
  Wired<Table> ListItemTable{this, "ListItemTable"};
  Wired<Label> HasJewelLable{this, "HasJewelLable"};
  Wired<SceneObject> receiptButton{this, "receiptButton"};
  bool _isSelectedPurchase = false;
  Callback<void(Rec<Purchase>)> _purchaseAction{this};
  Callback<void()> _cancelAction{this};
};

}  // namespace olvane
