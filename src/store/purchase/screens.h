#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class StorePromptPopup;

SCREEN_PATH(StorePromptPopup, "Prefab/Purchase/StorePromptPopup");

}  // namespace olvane
