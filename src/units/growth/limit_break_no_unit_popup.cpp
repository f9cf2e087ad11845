#include "units/growth/limit_break_no_unit_popup.h"

#include "framework/ks_const.h"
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
    limitBreakNoUnitLabel->SetText("限界突破できるオーブがありません。");
    dozuzuLabel->SetText("最終進化に達したオーブは\n限界突破ができるようにな\nるよ♪");
  } else {
    limitBreakNoUnitLabel->SetText("限界突破できるドラゴンがありません。");
    dozuzuLabel->SetText("最終進化に達したドラゴン\nは限界突破ができるように\nなるよ♪");
  }
}

void LimitBreakNoUnitPopup::OnClickShowDetail() {
  Close();
  GoHelp();
}

}  // namespace olvane
