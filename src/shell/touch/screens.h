#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class BotCheckPopup;

template <>
struct ScreenOf<BotCheckPopup> {
  static constexpr char PATH[] = "Prefab/Common/BotCheckPopup";
};

}  // namespace olvane
