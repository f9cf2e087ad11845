#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class PowerupEffectPage;
class PowerupSkipPopup;

SCREEN_IN_SCENE(PowerupEffectPage, "Prefab/Page/PowerupEffectPage", "04_PowerupEffect");
SCREEN_PATH(PowerupSkipPopup, "Prefab/Powerup/PowerupSkipPopup");

}  // namespace olvane
