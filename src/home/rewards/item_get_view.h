#pragma once

#include "base/rec.h"
#include "engine/scene/component.h"

namespace olvane {

class Label;
class Picture;
struct Item;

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
