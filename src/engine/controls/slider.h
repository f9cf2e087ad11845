#pragma once

#include "engine/controls/bar.h"
#include "engine/input/touch_listener.h"

namespace olvane {

// A bar that the player sets, through the `TouchArea` on the same object.
class Slider : public Bar, public TouchListener {
  COMPONENT(Slider, Bar);

 public:
  void OnPress(bool down) override;
  void OnDrag(Vec2) override { FollowFinger(); }

 private:
  void FollowFinger();

  // The number of places where it can rest, both ends included; 0 for anywhere.
  int steps = 0;
};

}  // namespace olvane
