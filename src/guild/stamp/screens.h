#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class StampPopup;

template <>
struct ScreenOf<StampPopup> {
  static constexpr char PATH[] = "Prefab/Stamp/StampPopup";
};

}  // namespace olvane
