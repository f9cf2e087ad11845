#pragma once

#include "engine/scene/component.h"

namespace olvane {

// What a slime drops: its children spill out, bounce on the ground, and fly to a counter of the interface.
class DropShower : public Component {
  COMPONENT(DropShower, Component);

 private:
  void Start() override;
  Routine Drop(Ref<SceneObject> piece, int index);
  Routine FlyToCounter(Ref<SceneObject> piece);
  Vec2 CounterOnScreen() const;

  // The name of an object. While there is none, the pieces leave by the top of the screen.
  std::string counter;
};

}  // namespace olvane
