#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class ConfirmUseHomePointPopup;
class SlimeLevelupPopup;
class UseSlimePowderPopup;

template <>
struct ScreenOf<ConfirmUseHomePointPopup> {
  static constexpr char PATH[] = "Prefab/Popup/ConfirmUseHomePointPopup";
};

template <>
struct ScreenOf<SlimeLevelupPopup> {
  static constexpr char PATH[] = "Prefab/Popup/SlimeLevelupPopup";
};

template <>
struct ScreenOf<UseSlimePowderPopup> {
  static constexpr char PATH[] = "Prefab/Popup/UseSlimePowderPopup";
};

}  // namespace olvane
