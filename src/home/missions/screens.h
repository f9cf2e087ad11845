#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class HomeMissionListPopup;

template <>
struct ScreenOf<HomeMissionListPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/Popup/HomeMissionListPopup";
};

}  // namespace olvane
