#pragma once

#include "engine/scene/component.h"

namespace olvane {

// Turns the finger, whatever it is over, into three calls with a point of the screen. Switched off, it forgets the
// touch it was following: a touch that ended while it was off ends nothing once it is back.
class TouchCtrl : public Component {
  COMPONENT(TouchCtrl, Component);

 public:
  Callback<void(Vec2)> OnTouchStart{this};
  Callback<void(Vec2)> OnTouchMove{this};
  Callback<void(Vec2)> OnTouchEnd{this};

 private:
  void Update() override;
  void OnDisable() override { isTouchStart = false; }

  bool isTouchStart = false;
  Vec2 beforePos{0};
};

}  // namespace olvane
