#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "model/items/user_item.h"

namespace olvane {

// A row of a list of growth items, 648 wide: the item, how many of it to use, and the button that uses them.
class UseItemCtrl : public Component {
  COMPONENT(UseItemCtrl, Component);

 public:
  static constexpr char TEMPLATE[] = "UseItem/UseItemCtrl";

  // More than any row lets a player use at once; held amounts and awakenings left come from the server.
  static constexpr int MOST_CHOSEN = 1000;

  // The amounts that the picker offers: every one at first, then ever fewer, and always `most` itself, held to
  // `MOST_CHOSEN`.
  static std::vector<int> AmountChoices(int most);

  void InitParams(const Rec<UserItem>& item, std::function<void(int amount)> onDecide, int maxUse);
  void OnClickUseNum();
  void OnClickUse() { OnDecide(useNum); }

  // For a host to set when the item cannot serve the chosen unit. The caution's two objects start hidden.
  Wired<Sprite> SelectAmountButton{this, "SelectAmountButton"};
  Wired<Sprite> Button{this, "Button"};
  Wired<Label> CoutionLabel{this, "CoutionLabel"};
  Wired<Sprite> CoutionBG{this, "CoutionBG"};

  Wired<Label> NameLabel{this, "NameLabel"};
  Wired<Label> DescLabel{this, "DescLabel"};
  Wired<Label> AmountLabel{this, "AmountLabel"};
  Wired<Label> UseAmountLabel{this, "UseAmountLabel"};
  Rec<UserItem> userItem;

 private:
  void SetUseNum(int amount);
  void OnPickUseNum(std::int64_t index);
  std::vector<int> Choices() const;

  Wired<Picture> itemTexture{this, "itemTexture"};
  Callback<void(int)> OnDecide{this};
  int useNum = 0;
  int maxUseNum = 0;
};

}  // namespace olvane
