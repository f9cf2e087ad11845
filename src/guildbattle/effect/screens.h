#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class BattleEffectTestPage;

SCREEN_PATH(BattleEffectTestPage, "Prefab/Page/BattleEffectTestPage");

}  // namespace olvane
