#pragma once

#include "engine/input/touch_listener.h"
#include "home/field/home_behaviour.h"

namespace olvane {

// Beside a touch area: a press on it arms the swipe that turns the field.
class FieldChangeSwipeTrigger : public HomeBehaviour, public TouchListener {
  COMPONENT(FieldChangeSwipeTrigger, HomeBehaviour);

 private:
  void OnPress(bool down) override;

  bool touchStart = false;
};

}  // namespace olvane
