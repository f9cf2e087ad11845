#pragma once

#include <string>

#include "engine/input/touch_listener.h"
#include "engine/scene/component.h"

namespace olvane {

// Tells, with its object's name, when a finger comes down on that object's touch area.
class PressDownNotifier : public Component, public TouchListener {
  COMPONENT(PressDownNotifier, Component);

 public:
  void OnPress(bool down) override;

  Callback<void(std::string)> onPressDown{this};
};

}  // namespace olvane
