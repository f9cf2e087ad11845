#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class HomeTalkPopup;

template <>
struct ScreenOf<HomeTalkPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/Popup/HomeTalkPopup";
};

}  // namespace olvane
