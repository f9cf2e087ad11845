#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class DevilRecommendGachaPopup;
class GachaEffectPage;

// Opened by no screen: no draw or page of the game leads to these lessons of the dragon battle.
SCREEN_PATH(DevilRecommendGachaPopup, "Prefab/Popup/DevilRecommendGachaPopup");
SCREEN_IN_SCENE(GachaEffectPage, "Prefab/Page/GachaEffectPage", "GachaEffect");

}  // namespace olvane
