#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class HomeTalkPopup;

SCREEN_PATH(HomeTalkPopup, "Prefab/HomeQuest/Popup/HomeTalkPopup");

}  // namespace olvane
