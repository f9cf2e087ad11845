#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "model/home/home_reward.h"

namespace olvane {

class Label;
class Picture;

// What a treasure box held: gil and gacha points as two totals, each shown only when there is some, and each other
// item in a slot with its name.
class TreasureGetItemCtrl : public Component {
  COMPONENT(TreasureGetItemCtrl, Component);

 public:
  // Leaves out what is no item, an amount of less than one, which is no reward, and what finds no free slot.
  void SetItem(const std::vector<HomeRewardModel>& rewards);
  int ItemCount() const { return itemIndex; }

 private:
  WiredList<SceneObject> itemObjArray{this, "itemObj"};
  WiredList<Picture> itemTextureArray{this, "itemTexture"};
  WiredList<Label> itemNumLabelArray{this, "itemNumLabel"};
  WiredList<Label> itemNameLabelArray{this, "itemNameLabel"};
  Wired<Label> pennyNumLabel{this, "pennyNumLabel"};
  Wired<Label> gachaPointNumLabel{this, "gachaPointNumLabel"};
  int itemIndex = 0;
};

}  // namespace olvane
