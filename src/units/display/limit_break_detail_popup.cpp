/*
 * Opens the limit-break step list of an owned unit inside the layout that fits its length.
 */
#include "units/display/limit_break_detail_popup.h"

#include "engine/content/template.h"
#include "engine/scene/component_class.h"
#include "model/owned/iuser_unit.h"
#include "units/display/limit_break_info_list_ctrl.h"
#include "units/display/screens.h"

namespace olvane {

DEFINE_COMPONENT(LimitBreakDetailPopup);

void LimitBreakDetailPopup::Init(Params param) {
  const Rec<IUserUnit> userUnit = ArgsOf<LimitBreakDetailPopup>(param).userUnit;
  if (!userUnit) return;
  // One flag picks both the layout and the parent of the list, so the list goes to the parent that
  // belongs to the layout switched on.
  const bool isLong = LimitBreakInfoListCtrl::IsLongList(userUnit->Unit());
  (isLong ? limitBreak10Layout : limitBreakLayout)->SetActive(true);
  Template::Load(LimitBreakInfoListCtrl::TEMPLATE)
      .Instantiate<LimitBreakInfoListCtrl>(isLong ? limitBreak10LayoutInfo : limitBreakLayoutInfo)
      ->Init(userUnit, true);
}

}  // namespace olvane
