#pragma once

#include "engine/input/touch_area.h"

namespace olvane {

// Shows with the object "thumb" which part of a list is in view, and lets the player drag it. It runs along the longer
// side of its box.
class ScrollBar : public TouchArea {
  COMPONENT(ScrollBar, TouchArea);

 public:
  ScrollBar() { drags = Drags::Any; }

  // `amount` is 0 at the start and 1 at the end; `share` is how much of the whole is in view.
  void Show(float amount, float share);

  void OnPress(bool down) override;
  void OnDrag(Vec2) override { FollowFinger(); }

  // With the amount that the player asks for.
  Event<float> onMove{this};

 private:
  int Axis() const { return Object()->Size().y > Object()->Size().x ? 1 : 0; }
  void FollowFinger();

  Wired<SceneObject> thumb{this, "thumb"};
};

}  // namespace olvane
