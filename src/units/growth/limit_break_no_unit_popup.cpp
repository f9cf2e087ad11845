#include "units/growth/limit_break_no_unit_popup.h"

#include "framework/ks_const.h"
#include "framework/ks_strings.h"
#include "framework/web_page_urls.h"
#include "shell/pages/page_manager.h"

namespace olvane {

DEFINE_COMPONENT(LimitBreakNoUnitPopup, ACTIONS(OnClickShowDetail));

void LimitBreakNoUnitPopup::GoHelp() {
  PageManager::GoScene("01_Home", "Page/WebViewPage",
                       {{KsConst::WEB_PAGE_PARAM_URL_STRING, KsConst::WEB_PAGE_URL_LIMITBREAK()}},
                       {.refreshType = REFRESH_TYPE::ForcePage});
}

void LimitBreakNoUnitPopup::Init(Params param) {
  if (param.Get<bool>("isOrbLimitBreak")) {
    limitBreakNoUnitLabel->SetText(KsStrings::CARD_NO_LIMITBREAK_CARD_DIALOG);
    dozuzuLabel->SetText(KsStrings::DOZUZU_BALLOON_LIMITBREAK_NO_UNIT);
  } else {
    limitBreakNoUnitLabel->SetText(KsStrings::CARD_NO_LIMITBREAK_BEAST_DIALOG);
    dozuzuLabel->SetText(KsStrings::DOZUZU_BALLOON_LIMITBREAK_NO_BEAST);
  }
}

void LimitBreakNoUnitPopup::OnClickShowDetail() {
  Close();
  GoHelp();
}

}  // namespace olvane
