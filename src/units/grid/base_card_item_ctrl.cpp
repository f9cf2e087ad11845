/*
 * Shows a unit, or an empty card, by destroying the old layout object and building another under
 * cardRoot. layoutCtrl is null until the first update, so IsLockUnit may be called only after one.
 */
#include "units/grid/base_card_item_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(BaseCardItemCtrl);
DEFINE_COMPONENT(GridCardDetailCtrl);

void BaseCardItemCtrl::Create() {
  if (layoutCtrl) layoutCtrl->Object()->Destroy();
  layoutCtrl = CardItemLayoutCtrl::Create(cardRoot);
}

void BaseCardItemCtrl::UpdateUnit(const Rec<IUserUnit>& userUnit, CardItemLayoutCtrl::FOOTER_TYPE footerType,
                                  CardItemLayoutCtrl::Options options) {
  Create();
  // These two override whatever the caller put in its options.
  options.showDetail = true;
  options.showLimitBreakDetailBtn = true;
  layoutCtrl->Init(userUnit, footerType, std::move(options));
}

void BaseCardItemCtrl::UpdateEmptyUnit(bool isBeast) {
  Create();
  layoutCtrl->InitEmpty(isBeast);
}

void GridCardDetailCtrl::Init(const Rec<IUserUnit>& userUnit, std::function<void()> onCloseDetailPopup) {
  UpdateUnit(userUnit, CardItemLayoutCtrl::FOOTER_TYPE::None,
             {.fixHeight = true,
              .showParamName = true,
              .showSkillBar = true,
              .onCloseDetailPopup = std::move(onCloseDetailPopup)});
}

}  // namespace olvane
