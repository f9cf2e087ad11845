#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class DragonBattleTestPage;

SCREEN_PATH(DragonBattleTestPage, "Prefab/Page/DragonBattleTestPage");

}  // namespace olvane
