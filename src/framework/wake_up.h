#pragma once

#include "engine/scene/component.h"

namespace olvane {

// Lets a clip of the tutorial's opening wake the hero.
class WakeUp : public Component {
  COMPONENT(WakeUp, Component);

 public:
  // The opening page of the tutorial listens, and wakes its hero.
  static Event<>& Woken();

  void Wake() { Woken()(); }
};

}  // namespace olvane
