#pragma once

#include "base/geometry.h"

namespace olvane {

// For a component that wants to know what a finger does to the `TouchArea` on its own object. The order is press,
// drag start, drags, drag end, release, click.
class TouchListener {
 public:
  virtual void OnPress(bool down) {}
  // The finger lifted over the area, and no drag was taken.
  virtual void OnClick() {}
  virtual void OnDragStart() {}
  // In screen units, since the last call.
  virtual void OnDrag(Vec2 delta) {}
  virtual void OnDragEnd() {}
  // The finger has left the area, or a list round it has taken the touch over.
  virtual void OnDragOut() {}
  // It has come back.
  virtual void OnDragOver() {}

 protected:
  ~TouchListener() = default;
};

}  // namespace olvane
