#pragma once

#include "units/display/card_item_layout_ctrl.h"

namespace olvane {

// Holds the status card of one unit, and makes a new one for each unit that it shows.
class BaseCardItemCtrl : public Component {
  COMPONENT(BaseCardItemCtrl, Component);

 public:
  // The card always has its two detail buttons.
  void UpdateUnit(const Rec<IUserUnit>& userUnit, CardItemLayoutCtrl::FOOTER_TYPE footerType,
                  CardItemLayoutCtrl::Options options);
  void UpdateEmptyUnit(bool isBeast);
  bool IsLockUnit() const { return layoutCtrl->IsLockUnit(); }

  Ref<CardItemLayoutCtrl> layoutCtrl;

 private:
  void Create();

  Wired<SceneObject> cardRoot{this, "cardRoot"};
};

// The card above a grid, which shows the unit picked last.
class GridCardDetailCtrl : public BaseCardItemCtrl {
  COMPONENT(GridCardDetailCtrl, BaseCardItemCtrl);

 public:
  void Init(const Rec<IUserUnit>& userUnit, std::function<void()> onCloseDetailPopup);
  void InitEmpty(bool isBeast) { UpdateEmptyUnit(isBeast); }
};

}  // namespace olvane
