/*
 * Opens the web page named in the arguments, or the terms when its address is empty, and hands the
 * kept input to the opener's callback on the way back.
 */
#include "startup/account/agreements_page.h"

#include "framework/web_page_urls.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane {

DEFINE_COMPONENT(AgreementsPage, ACTIONS(OnClickBackToRegisterPage));

Routine AgreementsPage::Init(Params param) {
  opened = ArgsOf<AgreementsPage>(param);
  inputValue = opened.input;
  callbackOnClickBack = opened.onBack;
  WebPage page = opened.page;
  if (page.url.empty()) page.url = KsConst::WEB_PAGE_URL_AGREEMENTS();
  co_await Open(param, page);
}

void AgreementsPage::KeepShown(WebPage page) {
  // Starts from a copy of the opening arguments, so the input and the callback stay when the page
  // changes.
  ScreenArgs<AgreementsPage> kept = opened;
  kept.page = std::move(page);
  PageManager::KeepArgs<AgreementsPage>(std::move(kept));
}

std::string AgreementsPage::bgm() const { return AudioManager::BGM::Others; }

void AgreementsPage::OnClickBackToRegisterPage() { callbackOnClickBack(inputValue); }

}  // namespace olvane
