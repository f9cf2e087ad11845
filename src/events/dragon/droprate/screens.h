#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class DragonDropRateListPopup;
class DragonDropRatePopup;

template <>
struct ScreenOf<DragonDropRateListPopup> {
  static constexpr char PATH[] = "Prefab/DragonBattle/Prepare/Popup/DragonDropRateListPopup";
};

template <>
struct ScreenOf<DragonDropRatePopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/Popup/HomeDevilPopup/DragonDropRatePopup";
};

}  // namespace olvane
