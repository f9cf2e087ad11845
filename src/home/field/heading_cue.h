#pragma once

#include "engine/scene/component.h"

namespace olvane {

// Lets a flat figure, which always faces the camera, show which way its model is turned.
class HeadingCue : public Component {
  COMPONENT(HeadingCue, Component);

 private:
  void LateUpdate() override;

  // The model. Its forward axis counts.
  Wired<SceneObject> heading{this, "heading"};
  // Mirrors this object, which is drawn looking right, while the model heads left.
  bool mirror = false;
  // Moves this object sideways, by this much when the model heads straight right.
  float slide = 0;
};

}  // namespace olvane
