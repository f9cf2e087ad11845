/*
 * Creates the pager footer under this object at the first Show and reuses it afterwards, so later
 * calls only hand it new numbers and a new callback.
 */
#include "shell/chrome/pager_footer_anchor.h"

namespace olvane {

DEFINE_COMPONENT(PagerFooterAnchor, FIELDS(PagerFooterTemplate));

void PagerFooterAnchor::Show(int currentPage, int totalPage, std::function<void(int)> callback) {
  if (!pagerFooterCtrl) {
    pagerFooterCtrl = PagerFooterTemplate.Instantiate<PagerFooterCtrl>(Object());
    pagerFooterCtrl->Object()->SetName("PagerFooter");
  }
  pagerFooterCtrl->Show(Object(), currentPage, totalPage, std::move(callback));
  pagerFooterCtrl->SetActive(true);
}

}  // namespace olvane
