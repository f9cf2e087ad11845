#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class PresentPage;
class PresentSortPopup;

SCREEN_IN_SCENE(PresentPage, "Prefab/Page/PresentPage", "01_Home");
SCREEN_PATH(PresentSortPopup, "Prefab/Present/PresentSortPopup");

}  // namespace olvane
