#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class MovieIntroduceNewUnitsPage;

SCREEN_IN_SCENE(MovieIntroduceNewUnitsPage, "Prefab/Page/MovieIntroduceNewUnitsPage", "MovieIntroduceNewUnit");

}  // namespace olvane
