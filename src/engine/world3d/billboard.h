#pragma once

#include "engine/scene/component.h"

namespace olvane {

// Keeps its object, with all below it, facing the camera that draws it, however its parents turn.
class Billboard : public Component {
  COMPONENT(Billboard, Component);

 private:
  void LateUpdate() override;

  // Turns only about the vertical, as a tree would.
  bool upright = false;
};

}  // namespace olvane
