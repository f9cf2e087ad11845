#pragma once

#include <functional>

#include "shell/pages/screen_of.h"

namespace olvane {

struct Dragon;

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
template <>
struct ScreenOf<DragonDropRatePopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/Popup/HomeDevilPopup/DragonDropRatePopup";
  struct Args {
    // The dragon whose egg's drop rate is raised.
    Rec<Dragon> dragon;
    // Told once the server has raised it, to play the rise.
    std::function<void()> onRaised;
  };
};

}  // namespace olvane
