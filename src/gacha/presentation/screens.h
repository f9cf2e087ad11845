#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class DevilRecommendGachaPopup;
class GachaEffectPage;

SCREEN_PATH(DevilRecommendGachaPopup, "Prefab/Popup/DevilRecommendGachaPopup");
SCREEN_IN_SCENE(GachaEffectPage, "Prefab/Page/GachaEffectPage", "GachaEffect");

}  // namespace olvane
