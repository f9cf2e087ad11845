#pragma once

#include "units/grid/base_card_item_ctrl.h"
#include "units/growth/screens.h"

namespace olvane {

// A growth tab's panel for one unit: its status card, or a prompt to choose one. 680 wide, hanging from its origin.
class SelectCardCtrl : public BaseCardItemCtrl {
  COMPONENT(SelectCardCtrl, BaseCardItemCtrl);

 public:
  static constexpr char TEMPLATE[] = "Powerup/SelectCardCtrl";

  void Init(std::function<void()> select, bool showParamName, SELECT_TYPE kind, const Rec<IUserUnit>& unit,
            std::function<void()> onCloseDetailPopup = {});
  void OnClickSelect() { onSelect(); }

 private:
  Wired<SceneObject> noSelectLayout{this, "noSelectLayout"};
  Wired<Label> promptLabel{this, "promptLabel"};
  Wired<SceneObject> selectCardButton{this, "selectCardButton"};
  Wired<SceneObject> selectBeastButton{this, "selectBeastButton"};
  Callback<void()> onSelect{this};
};

}  // namespace olvane
