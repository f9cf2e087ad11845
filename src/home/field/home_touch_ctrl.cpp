/*
 * Makes a horizontal swipe on the field turn the partition. A press arms the swipe, onSwiping
 * settles a direction, and the lift carries it out through HomeQuestCtrl; a release without a lift
 * drops it.
 */
#include "home/field/home_touch_ctrl.h"

#include "base/bind.h"
#include "engine/input/touches.h"
#include "home/field/home_quest_ctrl.h"
#include "home/field/home_quest_setting.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {

DEFINE_COMPONENT(HomeTouchCtrl);

void HomeTouchCtrl::Start() { Touches::Swiping().Add(this, Bind(this, &HomeTouchCtrl::onSwiping)); }

void HomeTouchCtrl::OnPressFieldChangeTrigger() {
  isFieldChange = true;
  hunted = false;
  turnRight.reset();
}

void HomeTouchCtrl::OnReleaseFieldChangeTrigger() {
  isFieldChange = false;
  turnRight.reset();
}

void HomeTouchCtrl::OnLiftFieldChangeTrigger() {
  // Copied first, because the release below clears it.
  const std::optional<bool> asked = turnRight;
  OnReleaseFieldChangeTrigger();
  if (!asked || hunted) return;
  *asked ? Field()->TurnBGRight() : Field()->TurnBGLeft();
}

void HomeTouchCtrl::onSwiping(const Swipe& swipe) {
  if (!isFieldChange || hunted) return;
  const HomeQuestSetting& setting = *HomeQuestSetting::Instance();
  if (swipe.Length() <= setting.IS_FIELD_CHANGE_SWIPE_THRESHOLD) return;

  const float angle = swipe.Angle();
  const float range = setting.IS_FIELD_CHANGE_SWIPE_HORIZONTAL_RANGE;
  // With a range of 15, angles below 15 or above 345 turn right, and those between 165 and 195
  // turn left.
  if (angle < range || angle > 360 - range) {
    if (TutorialManager::NowTutorial()) return;
    turnRight = true;
  } else if (std::abs(angle - 180) < range) {
    turnRight = false;
  } else {
    return;
  }
  // Disarming makes the first direction final; it waits in turnRight for the lift.
  isFieldChange = false;
}

}  // namespace olvane
