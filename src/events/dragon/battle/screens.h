#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class HomeBossPage;

SCREEN_IN_SCENE(HomeBossPage, "Prefab/Page/HomeBossPage", "HomeBoss");

}  // namespace olvane
