#include "shell/chrome/screen_bar.h"

namespace olvane {

DEFINE_COMPONENT(ScreenBar);

void ScreenBar::ShowInPlace() {
  SetActive(true);
  rootTweenPosition->Stop();
  rootTweenPosition->Object()->SetLocalPosition(rootTweenPosition->to);
}

void ScreenBar::SlideIn(float duration) {
  if (ActiveSelf()) return;
  SetActive(true);
  rootTweenPosition->duration = duration;
  rootTweenPosition->Replay();
}

// Nothing of this slide is seen, since the bar is hidden at once.
void ScreenBar::SlideOut(float duration) {
  rootTweenPosition->duration = duration;
  rootTweenPosition->PlayReverse();
  SetActive(false);
}

}  // namespace olvane
