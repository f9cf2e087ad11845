#pragma once

#include <string>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace olvane {

// A count on a plate that widens with its text.
class BadgeCtrl : public Component {
  COMPONENT(BadgeCtrl, Component);

 public:
  // Shows only for a count above 0.
  void Init(int count);
  void SetLabel(const std::string& text);

  Wired<Label> NumLabel{this, "NumLabel"};
  Wired<Sprite> BgSprite{this, "BgSprite", Need::Optional};
};

}  // namespace olvane
