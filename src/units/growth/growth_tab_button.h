#pragma once

#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

// A tab of the growth page's strips, which takes no taps while it is the chosen one. See <GrowthTab>.
class GrowthTabButton : public Component {
  COMPONENT(GrowthTabButton, Component);

 public:
  void SetChosen(bool chosen);

 private:
  Wired<SceneObject> marker{this, "marker"};
};

}  // namespace olvane
