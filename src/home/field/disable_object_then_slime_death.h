#pragma once

#include "engine/scene/component.h"

namespace olvane {

class Animator;

// Hides one part of a slime's model as soon as the slime begins to die.
class DisableObjectThenSlimeDeath : public Component {
  COMPONENT(DisableObjectThenSlimeDeath, Component);

 private:
  void Update() override;

  Wired<Animator> animator{this, "animator"};
  Wired<SceneObject> targetObject{this, "targetObject"};
};

}  // namespace olvane
