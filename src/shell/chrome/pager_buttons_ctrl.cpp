/*
 * Fills a grid with the buttons of one group, stepping from a first page by a fixed difference, up
 * or down. Init only adds buttons, so a group gets one call. The other methods read the pages that
 * the buttons hold, where 0 means never shown.
 */
#include "shell/chrome/pager_buttons_ctrl.h"

#include <algorithm>

#include "base/format.h"
#include "engine/controls/grid.h"

namespace olvane {

DEFINE_COMPONENT(PagerButtonsCtrl, FIELDS(pagerButtonCtrlTemplate));

void PagerButtonsCtrl::Init(int fromPage, int totalPage, int currentPage, int maxButtonCount, int difference,
                            PageType pageType, const std::function<void(int)>& callback) {
  bool reachedEnd = false;
  for (int i = 0, page = fromPage; i < maxButtonCount; ++i, page += difference) {
    const bool isLastButton = i == maxButtonCount - 1;
    if (!reachedEnd) {
      // The first page to meet an end is clamped to it, and later ones stay outside and get
      // hidden: from 6 by 1 with 8 pages gives 6, 7, 8 and two hidden buttons.
      if (page >= totalPage || (isLastButton && pageType == PageType::Last)) {
        page = totalPage;
        reachedEnd = true;
      }
      if (page < 1 || (isLastButton && pageType == PageType::First)) {
        page = 1;
        reachedEnd = true;
      }
    }

    const Ref<PagerButtonCtrl> button = pagerButtonCtrlTemplate.Instantiate<PagerButtonCtrl>(grid->Object());
    // The grid sorts by name, so a group that counts down still reads upward.
    button->Object()->SetName(Format("button_{0:0000000}", page));
    buttons.push_back(button);
    page<1 || page> totalPage ? button->Hide() : button->Show(page, page == currentPage, callback);
  }
  grid->Reposition();
}

void PagerButtonsCtrl::UpdateButtons(int page) {
  for (const Ref<PagerButtonCtrl>& button : buttons) {
    if (button->ActiveSelf()) button->ShowSprite(button->page == page);
  }
}

int PagerButtonsCtrl::getMaxPage() const {
  int largest = 0;
  for (const Ref<PagerButtonCtrl>& button : buttons) largest = std::max(largest, button->page);
  return largest;
}

int PagerButtonsCtrl::getMinPage() const {
  // Starting from the largest page makes a group without shown buttons answer 0.
  int smallest = getMaxPage();
  for (const Ref<PagerButtonCtrl>& button : buttons) {
    if (button->page > 0) smallest = std::min(smallest, button->page);
  }
  return smallest;
}

}  // namespace olvane
