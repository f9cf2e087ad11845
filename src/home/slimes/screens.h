#pragma once

#include <functional>

#include "shell/pages/screen_of.h"

namespace olvane {

class ConfirmUseHomePointPopup;
class SlimeLevelupPopup;
class UseSlimePowderPopup;

SCREEN_PATH(ConfirmUseHomePointPopup, "Prefab/Popup/ConfirmUseHomePointPopup");
SCREEN_PATH(SlimeLevelupPopup, "Prefab/Popup/SlimeLevelupPopup");
template <>
struct ScreenOf<UseSlimePowderPopup> {
  static constexpr char PATH[] = "Prefab/Popup/UseSlimePowderPopup";
  struct Args {
    // Once the powder is used.
    std::function<void()> onUse;
    // Whether the field holds as many slimes as it may.
    std::function<bool()> isSlimeCountOverLimit;
  };
};

}  // namespace olvane
