/*
 * Holds the click rules of the sort popup's buttons. A button finds its group through its parents
 * and reads or sets its neighbours there, so filters and rules need a SortItemGroup above them.
 */
#include "units/sort/sort_item_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(BaseSortItemCtrl, FIELDS(value, isSelected), ACTIONS(OnClickItem));
DEFINE_COMPONENT(SortCheckBoxCtrl);
DEFINE_COMPONENT(SortFilterCtrl);
DEFINE_COMPONENT(SortRuleCtrl);
DEFINE_COMPONENT(SortItemGroup);

void BaseSortItemCtrl::SetSelected(bool selected) {
  isSelected = selected;
  if (selectedSprite) selectedSprite->SetActive(selected);
  if (notSelectedSprite) notSelectedSprite->SetActive(!selected);
}

std::vector<Ref<BaseSortItemCtrl>> BaseSortItemCtrl::Neighbours() const {
  // Hidden buttons are left out, so a selected but hidden one does not count towards a filter's
  // last selection.
  return Seq::Where(Object()->GetInParent<SortItemGroup>()->Items(), &BaseSortItemCtrl::ActiveSelf);
}

void SortFilterCtrl::OnClickItem() {
  // The count includes this button: two selected allow turning it off, one does not. An unselected
  // button can be turned on regardless.
  const bool canOff = Seq::Count(Neighbours(), &BaseSortItemCtrl::IsSelected) > 1;
  if (canOff || !IsSelected()) Base::OnClickItem();
}

void SortRuleCtrl::OnClickItem() {
  // Sets the neighbours too, so clicking the selected rule again leaves it selected.
  for (const Ref<BaseSortItemCtrl>& item : Neighbours()) item->SetSelected(&*item == this);
}

void SortItemGroup::Reset() {
  for (const Ref<BaseSortItemCtrl>& item : Items()) item->SetSelected(true);
}

std::vector<Ref<BaseSortItemCtrl>> SortItemGroup::Items() const {
  return Object()->GetAllInChildren<BaseSortItemCtrl>(Inactive::Include);
}

}  // namespace olvane
