#pragma once

#include <functional>
#include <string>

#include "model/store/purchase.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;

// Stands for the payment sheet that a phone's store would show.
class StorePromptPopup : public BasePopup {
  COMPONENT(StorePromptPopup, BasePopup);

 public:
  // Answers once, however the popup ends.
  static void Ask(const std::string& productId, std::function<void(bool confirmed)> answer);

  void Init(Params param) override;
  // The product that the sheet names, none for one the game does not sell.
  const Rec<Purchase>& Shown() const { return shown; }

 private:
  void OnClickPay();

  Wired<Label> productLabel{this, "productLabel"};
  std::function<void()> onPay;
  Rec<Purchase> shown;
};

}  // namespace olvane
