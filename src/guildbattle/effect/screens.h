#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class BattleEffectTestPage;

// Opened by no screen: a page for developers, which its own scene "BattleEffectTest" shows.
SCREEN_PATH(BattleEffectTestPage, "Prefab/Page/BattleEffectTestPage");

}  // namespace olvane
