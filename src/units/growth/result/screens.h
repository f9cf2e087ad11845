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

template <>
struct ScreenOf<PowerupSkipPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/PowerupSkipPopup";
};

}  // namespace olvane
