#pragma once

#include "base/rec.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "model/items/item.h"

namespace olvane {

// The base of the effects that show the one item which a special slime has given.
class ItemGetView : public Component {
  COMPONENT(ItemGetView, Component);

 protected:
  void ShowItem(const Rec<Item>& item, int amount);

 private:
  Wired<Picture> itemIcon{this, "itemIcon"};
  Wired<Label> itemLabel{this, "itemLabel"};
};

}  // namespace olvane
