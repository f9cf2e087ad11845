#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class DragonDropRateListPopup;
class DragonDropRatePopup;

template <>
struct ScreenOf<DragonDropRateListPopup> {
  static constexpr char PATH[] = "Prefab/DragonBattle/Prepare/Popup/DragonDropRateListPopup";
  struct Args {
    // Opened from the map or the preparation page: no button to the map, and the map's own background.
    bool isFromHomeBossSelectPage = false;
    int mapImage = 0;
  };
};
SCREEN_PATH(DragonDropRatePopup, "Prefab/HomeQuest/Popup/HomeDevilPopup/DragonDropRatePopup");

}  // namespace olvane
