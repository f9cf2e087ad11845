#pragma once

#include "engine/animation/tweener.h"

namespace olvane {

// What the header and the footer share: they can be hidden, and slide in from beyond the screen's edge.
class ScreenBar : public Component {
  COMPONENT(ScreenBar, Component);

 protected:
  void ShowInPlace();
  void SlideIn(float duration);
  void SlideOut(float duration);

 private:
  Wired<TweenPosition> rootTweenPosition{this, "barRoot"};
};

}  // namespace olvane
