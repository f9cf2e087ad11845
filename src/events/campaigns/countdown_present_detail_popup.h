#pragma once

#include "shell/popups/base_popup.h"

namespace olvane {

class Label;
class Picture;
class ScrollView;
class Sprite;
class Table;

// What each kind of countdown present can hold, under the picture of the current box's bundle.
class CountdownPresentDetailPopup : public BasePopup {
  COMPONENT(CountdownPresentDetailPopup, BasePopup);

 public:
  void Init(Params param) override;

 private:
  static constexpr float FRAME_MARGIN = 140;

  Wired<SceneObject> itemRoot{this, "itemRoot"};
  Wired<Table> table{this, "table"};
  Wired<ScrollView> scrollView{this, "scrollView"};
  Wired<Picture> detailTexture{this, "detailTexture"};
  Wired<Sprite> detailFlameSprite{this, "detailFlameSprite"};
  Wired<Label> detailLabel{this, "detailLabel"};
};

}  // namespace olvane
