#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class DevilRecommendGachaPopup;
class GachaEffectPage;

SCREEN_PATH(DevilRecommendGachaPopup, "Prefab/Popup/DevilRecommendGachaPopup");

template <>
struct ScreenOf<GachaEffectPage> {
  static constexpr char PATH[] = "Prefab/Page/GachaEffectPage";
  static constexpr char SCENE[] = "GachaEffect";
};

}  // namespace olvane
