#include "store/purchase/store_prompt_popup.h"

#include "engine/widgets/label.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

DEFINE_COMPONENT(StorePromptPopup, ACTIONS(OnClickPay));

void StorePromptPopup::Ask(const std::string& productId, std::function<void(bool)> answer) {
  const Params param{{"productId", productId}};
  PopupManager::CreatePopup("Purchase/StorePromptPopup", param,
                            [param, answer] { answer(param.Contains("confirmed")); });
}

void StorePromptPopup::Init(Params param) {
  shared = param;
  productLabel->SetText(param.Get<std::string>("productId"));
}

void StorePromptPopup::OnClickPay() {
  shared.Set("confirmed", true);
  Close();
}

}  // namespace olvane
