/*
 * Keeps the agree button in step with a check box and sends the agreed version to the server. Init
 * stores the version and the callback, and isAgreed alone decides what is shown and whether
 * OnClickAgree goes on. Reading the terms leaves for another page, and the way back from there
 * leads to the title.
 */
#include "startup/account/privacy_policy_confirm_popup.h"

#include "engine/widgets/label.h"
#include "framework/ks_strings.h"
#include "framework/web_page_urls.h"
#include "model/account/init_api.h"
#include "shell/application/application_util.h"
#include "shell/pages/page_manager.h"
#include "startup/account/agreements_page.h"
#include "startup/account/screens.h"

namespace olvane {

DEFINE_COMPONENT(PrivacyPolicyConfirmPopup,
                 ACTIONS(OnClickCheckBoxForAgreement, OnClickTermsOfService, OnClickPrivacyPolicy, OnClickAgree));

void PrivacyPolicyConfirmPopup::Init(Params param) {
  const ScreenOf<PrivacyPolicyConfirmPopup>::Args args = ArgsOf<PrivacyPolicyConfirmPopup>(param);
  MessageLabel->SetText(args.message);
  version = args.version;
  onAgreed = args.onAgreed;
  displayAgreement();
}

void PrivacyPolicyConfirmPopup::displayAgreement() {
  checkBoxMark->SetActive(isAgreed);
  enableAgreeButton->SetActive(isAgreed);
  disableAgreeButton->SetActive(!isAgreed);
}

void PrivacyPolicyConfirmPopup::OnClickCheckBoxForAgreement() {
  isAgreed = !isAgreed;
  displayAgreement();
}

void PrivacyPolicyConfirmPopup::OnClickAgree() {
  // The handler tests the flag itself and does not rely on which button is showing.
  if (!isAgreed) return;
  InitApi::AgreeTOS(version, Bind(this, [this] {
                      // The answer comes later, when the popup may already be gone. onAgreed is
                      // optional and runs before Close.
                      if (!Alive()) return;
                      if (onAgreed) onAgreed();
                      Close();
                    }));
}

// Overrides closing with a toast, so the back key cannot skip the agreement.
void PrivacyPolicyConfirmPopup::OnClickClose() { ApplicationUtil::DispToast(KsStrings::ANDROID_BACK_KEY_NOT_USE); }

void PrivacyPolicyConfirmPopup::OnClickTermsOfService() { ShowTerms(KsConst::WEB_PAGE_URL_AGREEMENTS()); }
void PrivacyPolicyConfirmPopup::OnClickPrivacyPolicy() { ShowTerms(KsConst::WEB_PAGE_URL_AGREEMENTS_PRIVACY()); }

void PrivacyPolicyConfirmPopup::ShowTerms(const std::string& url) {
  PageManager::GoScene<AgreementsPage>({.page = {.url = url}, .onBack = backPageCallBack},
                                       {.refreshType = REFRESH_TYPE::Force});
}

// The typed text is ignored, since this popup has no input to restore.
void PrivacyPolicyConfirmPopup::backPageCallBack(const std::string&) { PageManager::GoTitle(); }

}  // namespace olvane
