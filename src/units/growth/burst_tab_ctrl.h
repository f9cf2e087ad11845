#pragma once

#include "base/enum.h"
#include "engine/widgets/picture.h"
#include "model/items/user_item.h"
#include "units/growth/list_tab_ctrl.h"

namespace olvane {

// Awakens an orb, which raises its level cap, with the items that suit the first form of its line.
class BurstTabCtrl : public ListTabCtrl {
  COMPONENT(BurstTabCtrl, ListTabCtrl);

 public:
  // Made for the orb's line, limited by cost, or for any orb of the rarity.
  NESTED_ENUM(BurstKindOrder, Unique = 0, Cost = 1, Free = 2);

  POWERUP_CARD_TAB_STATE TabState() const override { return POWERUP_CARD_TAB_STATE::Burst; }
  void Init(SELECT_TYPE openedWith, const Ref<PowerupPage>& page) override;
  void OnClickSelectBase() override;
  void OnClickBurst(int amount, Rec<UserItem> userItem);
  void OnClickDetailButton();

 private:
  // The awakening items held of one rarity.
  struct Stock {
    Rec<UserItem> general;
    RecList<UserItem> limited;
  };

  Stock StockOf(int rarity) const;
  void ShowStocks();
  void OfferItems();
  void showBurstItem(const Rec<UserItem>& userItem, BurstKindOrder kind);
  void showNoBurstItem(const std::string& message);
  void Burst(int amount, const Rec<UserItem>& userItem);

  // For R, SR and UR. R has no limited items.
  WiredList<Picture> stockIcons{this, "stockIcon"};
  WiredList<Label> stockLabels{this, "stockLabel"};
  WiredList<Label> limitedLabels{this, "limitedLabel"};
  WiredList<SceneObject> limitedMarks{this, "limitedMark"};
  Wired<SceneObject> detailButtonOn{this, "detailButtonOn"};
  Wired<SceneObject> detailButtonOff{this, "detailButtonOff"};
  Wired<SceneObject> itemBelt{this, "itemBelt"};
  Wired<Table> itemTable{this, "itemTable"};
  Wired<Label> messageLabel{this, "messageLabel"};
  Wired<SceneObject> messageBg{this, "messageBg"};
  RecList<UserItem> userBurstItemList;
};

}  // namespace olvane
