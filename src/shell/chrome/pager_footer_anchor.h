#pragma once

#include "shell/chrome/pager_footer_ctrl.h"

namespace olvane {

// The place of a list's page numbers: `<PagerFooter id="pager"/>`.
class PagerFooterAnchor : public Component {
  COMPONENT(PagerFooterAnchor, Component);

 public:
  // `callback` gets the page that the player asks for; the screen loads it and calls this again.
  void Show(int currentPage, int totalPage, std::function<void(int)> callback);
  // Null before the first `Show`.
  const Ref<PagerFooterCtrl>& Footer() const { return pagerFooterCtrl; }

 private:
  Template PagerFooterTemplate;
  Ref<PagerFooterCtrl> pagerFooterCtrl;
};

}  // namespace olvane
