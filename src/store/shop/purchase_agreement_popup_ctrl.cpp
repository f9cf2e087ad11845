#include <utility>
#include <vector>

#include "engine/widgets/label.h"
#include "framework/ks_strings.h"
#include "model/account/my_api.h"
#include "model/account/user_setting.h"
#include "model/user/user.h"
#include "platform/store.h"
#include "shell/popups/popup_manager.h"
#include "store/shop/screens.h"

namespace olvane {

// Asks for the player's age before the list of jewel packs, and a minor for a parent's consent.
class PurchaseAgreementPopupCtrl : public BasePopup {
  COMPONENT(PurchaseAgreementPopupCtrl, BasePopup);

 public:
  void Init(Params param) override {
    const ScreenOf<PurchaseAgreementPopupCtrl>::Args args = ArgsOf<PurchaseAgreementPopupCtrl>(param);
    _showPurchaseListAction = args.showPurchaseListAction;
    _cancelPurchaseListAction = args.cancelPurchaseListAction;
    AgeConfirmPanel->SetActive(true);
    DocumentForChildPanel->SetActive(false);
    // The store that follows says whether money moves: this says the same.
    documentLabel->SetText(Store::Current().TakesMoney()
                               ? KsStrings::PURCHASE_AGREEMENT_DOCUMENT_FOR_CHILDREN
                               : KsStrings::PURCHASE_AGREEMENT_DOCUMENT_FOR_CHILDREN_TEST_STORE);
  }

  void OnClickClose() override { EndWith(_cancelPurchaseListAction); }

 private:
  static constexpr float PANEL_CHANGE_SECONDS = 0.3f;

  void OnOver20() {
    const Rec<UserSetting> setting = User::Me()->UserSetting();
    if (setting && setting->Adult) return ShowPurchaseList();
    MyApi::SetAdult(Bind(this, &PurchaseAgreementPopupCtrl::ShowPurchaseList));
  }

  Routine OnUnder20() {
    Title->SetText(KsStrings::PURCHASE_AGREEMENT_TITLE_FOR_CHILDREN);
    // The window shrinks away while its panels change. Its backdrop stays as it is: shrunk with it, it would let a tap
    // through to the header and the page behind.
    std::vector<std::pair<Ref<SceneObject>, Vec3>> window;
    for (const Ref<SceneObject>& child : Object()->Children()) {
      if (PopupManager::IsBackdrop(*child)) continue;
      window.emplace_back(child, child->LocalScale());
      child->SetLocalScale(0);
    }
    co_await Seconds(PANEL_CHANGE_SECONDS);
    AgeConfirmPanel->SetActive(false);
    DocumentForChildPanel->SetActive(true);
    for (const auto& [part, scale] : window) {
      if (part) part->SetLocalScale(scale);
    }
  }

  void OnParrentsPermit() { ShowPurchaseList(); }
  void OnWithoutParentsPermit() { OnClickClose(); }

  void ShowPurchaseList() {
    if (Alive()) EndWith(_showPurchaseListAction);
  }

  void EndWith(Callback<void()>& action) {
    action();
    PopupManager::DestroyPopup(Object());
  }

  Wired<Label> Title{this, "titleLabel"};
  Wired<Label> documentLabel{this, "documentLabel"};
  Wired<SceneObject> AgeConfirmPanel{this, "AgeConfirmPanel"};
  Wired<SceneObject> DocumentForChildPanel{this, "DocumentForChildPanel"};
  Callback<void()> _showPurchaseListAction{this};
  Callback<void()> _cancelPurchaseListAction{this};
};

DEFINE_COMPONENT(PurchaseAgreementPopupCtrl, ACTIONS(OnOver20, OnUnder20, OnParrentsPermit, OnWithoutParentsPermit));

}  // namespace olvane
