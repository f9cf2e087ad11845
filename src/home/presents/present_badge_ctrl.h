#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace olvane {

// The number of presents that wait to be received: `<PresentBadge id="…"/>`.
class PresentBadgeCtrl : public Component {
  COMPONENT(PresentBadgeCtrl, Component);

 public:
  void SetNum(int num);

 private:
  Wired<SceneObject> badgeRoot{this, "badgeRoot"};
  Wired<Label> numLabel{this, "numLabel"};
  Wired<Sprite> badgeSprite{this, "badgeRoot"};
};

}  // namespace olvane
