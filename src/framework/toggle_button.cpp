/*
 * Keeps a two-state button's flag and sprites in step, and on a click flips them before raising
 * the new state's event.
 */
#include "framework/toggle_button.h"

namespace olvane {

DEFINE_COMPONENT(ToggleButton, FIELDS(isOn));

void ToggleButton::setStatus(bool on) {
  isOn = on;
  updateSprite();
}

void ToggleButton::updateSprite() {
  onSprite->SetEnabled(isOn);
  offSprite->SetEnabled(!isOn);
}

void ToggleButton::Activate() {
  switchStatus();
  Raise(isOn ? onStatusOn : onStatusOff);
  Base::Activate();
}

}  // namespace olvane
