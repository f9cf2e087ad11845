#pragma once

#include "engine/scene/component.h"

namespace olvane {

// Gives the UI root on its object the height at which the design's whole width fits the screen.
class KsUIRootScale : public Component {
  COMPONENT(KsUIRootScale, Component);

 public:
  void FixScalable();
  int ContentHeight(int screenWidth, int displayHeight) const;

  int manualWidth = 720;
  int manualHeight = 1280;

 private:
  void Start() override { FixScalable(); }
};

}  // namespace olvane
