#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "model/items/user_item.h"

namespace olvane {

// The block of a confirmation, 620 x 190, that says which item is spent and what it costs.
class PopupUserItemCtrl : public Component {
  COMPONENT(PopupUserItemCtrl, Component);

 public:
  static constexpr char TEMPLATE[] = "UseItem/PopupUserItemCtrl";

  void Init(const Rec<UserItem>& userItem, int pennyPerUse, int amount);

 private:
  Wired<Label> myPennyLabel{this, "myPennyLabel"};
  Wired<Label> usePennyLabel{this, "usePennyLabel"};
  Wired<Label> itemNameLabel{this, "itemNameLabel"};
  Wired<Label> amountLabel{this, "amountLabel"};
  Wired<Picture> itemTexture{this, "itemTexture"};
};

}  // namespace olvane
