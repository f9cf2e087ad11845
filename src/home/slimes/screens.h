#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class ConfirmUseHomePointPopup;
class SlimeLevelupPopup;
class UseSlimePowderPopup;

SCREEN_PATH(ConfirmUseHomePointPopup, "Prefab/Popup/ConfirmUseHomePointPopup");
SCREEN_PATH(SlimeLevelupPopup, "Prefab/Popup/SlimeLevelupPopup");
SCREEN_PATH(UseSlimePowderPopup, "Prefab/Popup/UseSlimePowderPopup");

}  // namespace olvane
