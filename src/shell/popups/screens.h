#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class OverlayButtonBackPopup;

template <>
struct ScreenOf<OverlayButtonBackPopup> {
  static constexpr char PATH[] = "Prefab/Button/OverlayButtonBackPopup";
};

}  // namespace olvane
