#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class DragonDropRateListPopup;
class DragonDropRatePopup;

SCREEN_PATH(DragonDropRateListPopup, "Prefab/DragonBattle/Prepare/Popup/DragonDropRateListPopup");
SCREEN_PATH(DragonDropRatePopup, "Prefab/HomeQuest/Popup/HomeDevilPopup/DragonDropRatePopup");

}  // namespace olvane
