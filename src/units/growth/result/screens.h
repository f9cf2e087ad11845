#pragma once

#include <memory>

#include "shell/pages/screen_of.h"

namespace olvane {

class PowerupEffectPage;
class PowerupSkipPopup;
struct PowerupEffectParam;

template <>
struct ScreenOf<PowerupEffectPage> {
  static constexpr char PATH[] = "Prefab/Page/PowerupEffectPage";
  static constexpr char SCENE[] = "04_PowerupEffect";
  struct Args {
    // What the growth did, played out.
    std::shared_ptr<const PowerupEffectParam> outcome;
  };
};
template <>
struct ScreenOf<PowerupSkipPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/PowerupSkipPopup";
  struct Args {
    // What the growth did, summed up.
    std::shared_ptr<const PowerupEffectParam> outcome;
  };
};

}  // namespace olvane
