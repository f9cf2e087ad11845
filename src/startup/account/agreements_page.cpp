#include "startup/account/agreements_page.h"

#include "framework/web_page_urls.h"
#include "shell/sound/audio_manager.h"

namespace olvane {

DEFINE_COMPONENT(AgreementsPage, ACTIONS(OnClickBackToRegisterPage));

Routine AgreementsPage::Init(Params param) {
  inputValue = param.GetValueOrDefault(PARAM_INPUT, "");
  inputCodeValue = param.GetValueOrDefault(PARAM_INPUT_CODE, "");
  callbackOnClickBack = param.GetValueOrDefault<OnBack>(PARAM_CALLBACK);
  co_await InitWithDefaultUrl(param, KsConst::WEB_PAGE_URL_AGREEMENTS());
}

std::string AgreementsPage::bgm() const { return AudioManager::BGM::Others; }

void AgreementsPage::OnClickBackToRegisterPage() {
  callbackOnClickBack({{PARAM_INPUT, inputValue}, {PARAM_INPUT_CODE, inputCodeValue}});
}

}  // namespace olvane
