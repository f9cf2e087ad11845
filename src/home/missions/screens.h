#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class HomeMissionListPopup;

SCREEN_PATH(HomeMissionListPopup, "Prefab/HomeQuest/Popup/HomeMissionListPopup");

}  // namespace olvane
