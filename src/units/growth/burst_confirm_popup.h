#pragma once

#include "engine/widgets/label.h"
#include "units/growth/screens.h"
#include "units/items/use_item_popup.h"

namespace olvane {

// Asks before an orb or a dragon is awakened, and shows its level cap before and after. Like `UseItemPopup`, it stays
// open after the decision.
class BurstConfirmPopup : public BasePopup {
  COMPONENT(BurstConfirmPopup, BasePopup);

 public:
  void Init(Params param) override;
  void OnClickDecide();

 private:
  Wired<Label> maxLevelLabel{this, "maxLevelLabel"};
  Wired<Label> nextMaxLevelLabel{this, "nextMaxLevelLabel"};
  Wired<SceneObject> cardFrame{this, "cardFrame"};
  Wired<SceneObject> itemFrame{this, "itemFrame"};

  Rec<IUserUnit> userUnit;
  Rec<UserItem> userItem;
  int amount = 0;
  Callback<void(Rec<UserItem>, int, std::int64_t)> OnDecide{this};
};

}  // namespace olvane
