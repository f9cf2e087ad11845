#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class ScoutPage;

SCREEN_IN_SCENE(ScoutPage, "Prefab/Page/EventScoutPage", "EventScout");

}  // namespace olvane
