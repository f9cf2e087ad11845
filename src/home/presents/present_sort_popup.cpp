/*
 * Lets the player pick ascending or descending order; a tap on either only moves the mark, and
 * OnClickDecide alone saves the order and reports it to the opener before closing.
 */
#include "home/presents/present_sort_popup.h"

#include "home/presents/screens.h"
#include "model/preferences/setting_social.h"

namespace olvane {

DEFINE_COMPONENT(PresentSortPopup, ACTIONS(OnClickAscOrder, OnClickDescOrder, OnClickDecide));

void PresentSortPopup::Init(Params param) {
  Object()->SetName(NAME_PRESENT_SORT_POPUP);
  auto args = ArgsOf<PresentSortPopup>(param);
  updateDelegate = std::move(args.onSorted);
  Choose(args.sortOrder);
}

void PresentSortPopup::Choose(SORT_ORDER order) {
  sortOrder = order;
  ascSelectedObject->SetActive(order == SORT_ORDER::Asc);
  descSelectedObject->SetActive(order == SORT_ORDER::Desc);
}

void PresentSortPopup::OnClickDecide() {
  // Saved for the next visit, when the page reads its order from the settings.
  Setting::Present::SetSortOrder(static_cast<int>(sortOrder));
  updateDelegate(sortOrder);
  Close();
}

}  // namespace olvane
