#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class StampPopup;

SCREEN_PATH(StampPopup, "Prefab/Stamp/StampPopup");

}  // namespace olvane
