#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class MagicalGachaPage;

SCREEN_IN_SCENE(MagicalGachaPage, "Prefab/Page/MagicalGachaPage", "GachaEffect_Magical");

}  // namespace olvane
