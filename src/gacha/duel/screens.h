#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class DuelGachaPage;

SCREEN_IN_SCENE(DuelGachaPage, "Prefab/Page/DuelGachaPage", "GachaEffect_Duel");

}  // namespace olvane
