#pragma once

#include <memory>

#include "model/gacha/gacha_draw.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class IAssets;

class DevilRecommendGachaPopup;
class GachaEffectPage;

// Opened by no screen: no draw or page of the game leads to these lessons of the dragon battle.
SCREEN_PATH(DevilRecommendGachaPopup, "Prefab/Popup/DevilRecommendGachaPopup");

// The tutorial opens it with no draw: the normal presentation then shows the tutorial's orb.
template <>
struct ScreenOf<GachaEffectPage> {
  static constexpr char PATH[] = "Prefab/Page/GachaEffectPage";
  // Also the key under which the draw is kept for its way back across the presentation's scenes.
  static constexpr char SCENE[] = "GachaEffect";
  struct Args {
    GachaDraw draw;
    // The magical draw's bundle, which its bonus machine has already loaded.
    std::shared_ptr<IAssets> magicalAssets;
  };
};

}  // namespace olvane
