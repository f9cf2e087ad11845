#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class UseItemPopup;

SCREEN_PATH(UseItemPopup, "Prefab/UseItem/UseItemPopup");

}  // namespace olvane
