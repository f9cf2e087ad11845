#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class OverlayButtonBackPopup;

SCREEN_PATH(OverlayButtonBackPopup, "Prefab/Button/OverlayButtonBackPopup");

}  // namespace olvane
