#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class PowerupEffectPage;
class PowerupSkipPopup;

template <>
struct ScreenOf<PowerupEffectPage> {
  static constexpr char PATH[] = "Prefab/Page/PowerupEffectPage";
  static constexpr char SCENE[] = "04_PowerupEffect";
};

SCREEN_PATH(PowerupSkipPopup, "Prefab/Powerup/PowerupSkipPopup");

}  // namespace olvane
