#pragma once

#include "base/rec.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Bar;
class Label;
class Sprite;
struct Beast;
struct UserBeast;

// The boosts of a dragon with their level and marks: 680 wide, hanging from the middle of its top. It is set up once.
class ListItemBoostCtrl : public Component {
  COMPONENT(ListItemBoostCtrl, Component);

 public:
  static constexpr char TEMPLATE[] = "SelectHeart/ListItemBoostCtrl";

  // `beast` is the first form of its line. Without an owned dragon the values are those of level 1.
  void Init(const Rec<Beast>& beast, const Rec<UserBeast>& userBeast);
  float BgHeight() const;

 private:
  Wired<Sprite> boostInfoBG{this, "boostInfoBG"};
  Wired<Label> boostLevelLabel{this, "boostLevelLabel"};
  Wired<Label> boostEffectLabel{this, "boostEffectLabel"};
  Wired<Label> boostEffectUpLabel{this, "boostEffectUpLabel"};
  WiredList<Sprite> beastBoostMarks{this, "beastBoostMarks"};
  Wired<Bar> boostSlider{this, "boostSlider"};
};

}  // namespace olvane
