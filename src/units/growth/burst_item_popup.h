#pragma once

#include <map>

#include "engine/content/template.h"
#include "engine/controls/table.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "model/items/user_item.h"
#include "shell/popups/base_popup.h"
#include "units/growth/screens.h"

namespace olvane {

// One row of `BurstItemPopup`.
class PopupBurstItemCtrl : public Component {
  COMPONENT(PopupBurstItemCtrl, Component);

 public:
  void Init(const Rec<UserItem>& userItem);
  // The item of the row.
  std::int64_t ItemId() const { return itemId; }

 private:
  std::int64_t itemId = 0;
  Wired<Picture> itemTexture{this, "itemTexture"};
  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> descLabel{this, "descLabel"};
  Wired<Label> amountLabel{this, "amountLabel"};
};

// Counts the general awakening items for R, SR and UR.
class BurstItemCtrl : public Component {
  COMPONENT(BurstItemCtrl, Component);

 public:
  void UpdateBurstItemCount(const std::map<int, Rec<UserItem>>& byRarity);

 private:
  WiredList<Label> countLabels{this, "countLabel"};
};

// Lists the awakening items for orbs that the player holds.
class BurstItemPopup : public BasePopup {
  COMPONENT(BurstItemPopup, BasePopup);

 public:
  static RecList<UserItem> HeldItems();

  void Init(Params param) override;

 private:
  Wired<Table> table{this, "table"};
  Wired<BurstItemCtrl> counter{this, "counter"};
  Template rowTemplate;
};

}  // namespace olvane
