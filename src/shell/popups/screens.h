#pragma once

#include <functional>

#include "shell/pages/screen_of.h"

namespace olvane {

class OverlayButtonBackPopup;

template <>
struct ScreenOf<OverlayButtonBackPopup> {
  static constexpr char PATH[] = "Prefab/Button/OverlayButtonBackPopup";
  struct Args {
    // Called when the button is pressed, before the popup closes.
    std::function<void()> action;
  };
};

}  // namespace olvane
