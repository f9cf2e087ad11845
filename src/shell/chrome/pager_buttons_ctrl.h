#pragma once

#include <vector>

#include "engine/content/template.h"
#include "shell/chrome/pager_button_ctrl.h"

namespace olvane {

class Grid;

// The page numbers that a pager shows at one time.
class PagerButtonsCtrl : public Component {
  COMPONENT(PagerButtonsCtrl, Component);

 public:
  // The last button of a `First` or `Last` group leads to that end of the list.
  enum class PageType { Normal, First, Last };

  void Init(int fromPage, int totalPage, int currentPage, int maxButtonCount, int difference, PageType pageType,
            const std::function<void(int)>& callback);
  void UpdateButtons(int page);
  int getMaxPage() const;
  int getMinPage() const;
  const std::vector<Ref<PagerButtonCtrl>>& Buttons() const { return buttons; }

 private:
  Template pagerButtonCtrlTemplate;
  Wired<Grid> grid{this, "grid"};
  std::vector<Ref<PagerButtonCtrl>> buttons;
};

}  // namespace olvane
