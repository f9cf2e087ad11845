#pragma once

#include <functional>
#include <string>

#include "shell/popups/base_popup.h"

namespace olvane {

class Label;

// Asks a returning player to agree to the current terms. It closes only when they have.
class PrivacyPolicyConfirmPopup : public BasePopup {
  COMPONENT(PrivacyPolicyConfirmPopup, BasePopup);

 public:
  void Init(Params param) override;
  void OnClickClose() override;

 private:
  void displayAgreement();
  void OnClickCheckBoxForAgreement();
  void OnClickTermsOfService();
  void OnClickPrivacyPolicy();
  void OnClickAgree();
  static void ShowTerms(const std::string& url);
  static void backPageCallBack(const std::string& typed);

  Wired<Label> MessageLabel{this, "MessageLabel"};
  Wired<SceneObject> checkBoxMark{this, "checkBoxMark"};
  Wired<SceneObject> enableAgreeButton{this, "enableAgreeButton"};
  Wired<SceneObject> disableAgreeButton{this, "disableAgreeButton"};
  bool isAgreed = false;
  int version = 0;
  std::function<void()> onAgreed;
};

}  // namespace olvane
