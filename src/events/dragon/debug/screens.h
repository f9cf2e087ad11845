#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class DragonBattleTestPage;

// Opened by no screen: a page for developers, which its own scene "DragonBattleTest" shows.
SCREEN_PATH(DragonBattleTestPage, "Prefab/Page/DragonBattleTestPage");

}  // namespace olvane
