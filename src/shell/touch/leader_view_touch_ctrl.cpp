/*
 * Listens to every swipe on the screen and turns the long, nearly level ones into one of two page
 * actions. Start subscribes OnSwiping, which drops short swipes and then sorts the rest by angle.
 */
#include "engine/input/touches.h"
#include "engine/scene/component.h"

namespace olvane {

// Turns a profile's leader view on a sideways swipe. `swipeRight` and `swipeLeft` name the page's actions.
class LeaderViewTouchCtrl : public Component {
  COMPONENT(LeaderViewTouchCtrl, Component);

  void Start() override {
    // The subscription is made once and not undone on disabling, which is why OnSwiping checks
    // ActiveAndEnabled itself.
    Touches::Swiping().Add(this, [this](const Swipe& swipe) { OnSwiping(swipe); });
  }

  void OnSwiping(const Swipe& swipe) {
    if (!ActiveAndEnabled() || swipe.Length() <= static_cast<float>(CHANGE_SWIPE_THRESHOLD)) return;
    const float angle = swipe.Angle();
    const float leeway = CHANGE_SWIPE_RECOGNITION_ANGLEL;
    // Rightward angles lie on both sides of the wrap at 360, so they need two ranges. With a
    // leeway of 20, an angle of 350 is above 340 and goes right, 170 is 10 away from 180 and goes
    // left, and 45 does nothing.
    if ((angle > 0 && angle < leeway) || (angle > 360 - leeway && angle < 360)) {
      onSwipeRight();
    } else if (std::abs(angle - 180) < leeway) {
      onSwipeLeft();
    }
  }

  // A swipe must be longer than this; one of exactly 100 is ignored.
  int CHANGE_SWIPE_THRESHOLD = 100;
  float CHANGE_SWIPE_RECOGNITION_ANGLEL = 20;
  Event<> onSwipeRight{this, "swipeRight"};
  Event<> onSwipeLeft{this, "swipeLeft"};
};

DEFINE_COMPONENT(LeaderViewTouchCtrl, FIELDS(CHANGE_SWIPE_THRESHOLD, CHANGE_SWIPE_RECOGNITION_ANGLEL));

}  // namespace olvane
