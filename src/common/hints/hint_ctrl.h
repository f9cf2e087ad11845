#pragma once

#include "engine/scene/component.h"
#include "engine/scene/wired.h"
#include "model/home/hint.h"

namespace olvane {

class Label;
class Picture;

// A guide and a speech bubble with a piece of advice. See <GuideHint>, which is hidden until it has one.
class HintCtrl : public Component {
  COMPONENT(HintCtrl, Component);

 public:
  // For a page without hints, what is shown stays.
  void Show(Hint::PAGE page);

 private:
  Wired<Picture> charaTexture{this, "charaTexture"};
  Wired<Picture> fukidashiTexture{this, "fukidashiTexture"};
  Wired<Label> hintLabel{this, "hintLabel"};
};

}  // namespace olvane
