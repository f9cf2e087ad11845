/*
 * Passes on the press and ignores the release, which arrives through the same method.
 */
#include "framework/press_down_notifier.h"

namespace olvane {

DEFINE_COMPONENT(PressDownNotifier);

void PressDownNotifier::OnPress(bool down) {
  if (down) onPressDown(Object()->Name());
}

}  // namespace olvane
