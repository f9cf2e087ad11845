#pragma once

#include "shell/popups/base_popup.h"

namespace olvane {

class Picture;

// A popup that fills the screen, on a background that follows the home screen's skin. `Init` runs once that is ready.
// The background is the child picture "BG", which is added if the template has none.
class MakeoverPopup : public SkinnedPopup {
  COMPONENT(MakeoverPopup, SkinnedPopup);

 public:
  void LoadBg(std::function<void()> onLoaded) override;

 private:
  Routine LoadBgImpl(std::function<void()> onLoaded);
  Ref<Picture> Background();
};

}  // namespace olvane
