#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class UseItemPopup;

template <>
struct ScreenOf<UseItemPopup> {
  static constexpr char PATH[] = "Prefab/UseItem/UseItemPopup";
};

}  // namespace olvane
