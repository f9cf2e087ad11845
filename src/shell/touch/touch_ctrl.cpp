/*
 * Follows one touch from frame to frame, with isTouchStart telling whether a touch is being
 * followed and beforePos holding its last known point.
 */
#include "shell/touch/touch_ctrl.h"

#include "engine/input/touches.h"

namespace olvane {

DEFINE_COMPONENT(TouchCtrl);

void TouchCtrl::Update() {
  const std::optional<Touch>& touch = Touches::Current();
  // A touch that has vanished ends like a cancelled one.
  const TouchPhase phase = touch ? touch->phase : TouchPhase::Canceled;
  if (!isTouchStart) {
    if (phase != TouchPhase::Began) return;
    isTouchStart = true;
    beforePos = touch->position;
    OnTouchStart(beforePos);
  } else if (phase == TouchPhase::Moved) {
    beforePos = touch->position;
    OnTouchMove(beforePos);
  } else if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
    isTouchStart = false;
    // A cancelled touch may no longer exist, so its end is reported at the last point seen.
    OnTouchEnd(phase == TouchPhase::Ended ? touch->position : beforePos);
  }
}

}  // namespace olvane
