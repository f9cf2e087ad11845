#pragma once

#include "engine/scene/component.h"

namespace olvane {

// The backing of the treasure view, which takes the tap that dismisses it, even while the touch blocker is up.
class TreasureGetMaskCtrl : public Component {
  COMPONENT(TreasureGetMaskCtrl, Component);

 public:
  void SetMask(int itemCount);
  bool IsTouched() const { return isTouched; }
  // Asks for the tap, once one would close the view.
  void ShowPrompt();

  bool IsSkipEnabled = false;

 private:
  void OnTap() { isTouched = isTouched || IsSkipEnabled; }

  // For one row of items, and for two.
  WiredList<SceneObject> maskArray{this, "mask"};
  WiredList<SceneObject> closePrompts{this, "closePrompt"};
  bool isTouched = false;
};

}  // namespace olvane
