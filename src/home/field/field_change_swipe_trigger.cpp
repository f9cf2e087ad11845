/*
 * Passes a press and its lift on to the field's HomeTouchCtrl; a press also shows the frames.
 */
#include "home/field/field_change_swipe_trigger.h"

#include "home/field/home_quest_ctrl.h"
#include "home/field/home_touch_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(FieldChangeSwipeTrigger);

void FieldChangeSwipeTrigger::OnPress(bool down) {
  // Stores the new state first, even without a field, and drops a repeat of the same state.
  if (std::exchange(touchStart, down) == down || !Field()) return;
  const Ref<HomeTouchCtrl> swipes = Field()->Get<HomeTouchCtrl>();
  if (!down) return swipes->OnLiftFieldChangeTrigger();
  swipes->OnPressFieldChangeTrigger();
  Field()->ShowFrames();
}

}  // namespace olvane
