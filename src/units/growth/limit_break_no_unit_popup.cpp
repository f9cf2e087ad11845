/*
 * Tells the player that nothing can be limit-broken, with wording for orbs or dragons, and offers
 * a help page.
 */
#include "units/growth/limit_break_no_unit_popup.h"

#include "framework/ks_const.h"
#include "framework/ks_strings.h"
#include "framework/web_page_urls.h"
#include "shell/links/page_link_util.h"

namespace olvane {

DEFINE_COMPONENT(LimitBreakNoUnitPopup, ACTIONS(OnClickShowDetail));

void LimitBreakNoUnitPopup::GoHelp() { PageLinkUtil::OpenWebView(KsConst::WEB_PAGE_URL_LIMITBREAK()); }

void LimitBreakNoUnitPopup::Init(Params param) {
  // One flag picks both the message and the balloon text, so the two stay about the same kind of
  // unit.
  if (ArgsOf<LimitBreakNoUnitPopup>(param).isOrb) {
    limitBreakNoUnitLabel->SetText(KsStrings::CARD_NO_LIMITBREAK_CARD_DIALOG);
    dozuzuLabel->SetText(KsStrings::DOZUZU_BALLOON_LIMITBREAK_NO_UNIT);
  } else {
    limitBreakNoUnitLabel->SetText(KsStrings::CARD_NO_LIMITBREAK_BEAST_DIALOG);
    dozuzuLabel->SetText(KsStrings::DOZUZU_BALLOON_LIMITBREAK_NO_BEAST);
  }
}

void LimitBreakNoUnitPopup::OnClickShowDetail() {
  // Closes first, so the popup is not left waiting behind the help page.
  Close();
  GoHelp();
}

}  // namespace olvane
