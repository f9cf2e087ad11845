#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class GachaPage;

SCREEN_IN_SCENE(GachaPage, "Prefab/Page/GachaPage", "01_Home");

}  // namespace olvane
