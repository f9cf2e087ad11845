#include "startup/account/agreements_page.h"

#include "framework/web_page_urls.h"
#include "shell/sound/audio_manager.h"

namespace olvane {

DEFINE_COMPONENT(AgreementsPage, ACTIONS(OnClickBackToRegisterPage));

Routine AgreementsPage::Init(Params param) {
  const ScreenArgs<AgreementsPage> args = ArgsOf<AgreementsPage>(param);
  inputValue = args.input;
  callbackOnClickBack = args.onBack;
  co_await Open(param, {.url = args.url.empty() ? KsConst::WEB_PAGE_URL_AGREEMENTS() : args.url});
}

std::string AgreementsPage::bgm() const { return AudioManager::BGM::Others; }

void AgreementsPage::OnClickBackToRegisterPage() { callbackOnClickBack(inputValue); }

}  // namespace olvane
