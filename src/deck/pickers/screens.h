#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class GridDeckBeastPage;
class GridDeckBoostBeastPage;
class GridDeckBoostCardPage;
class GridDeckCardPage;

SCREEN_PATH(GridDeckBeastPage, "Prefab/Page/GridDeckBeastPage");
SCREEN_PATH(GridDeckBoostBeastPage, "Prefab/Page/GridDeckBoostBeastPage");
SCREEN_PATH(GridDeckBoostCardPage, "Prefab/Page/GridDeckBoostCardPage");
SCREEN_PATH(GridDeckCardPage, "Prefab/Page/GridDeckCardPage");

}  // namespace olvane
