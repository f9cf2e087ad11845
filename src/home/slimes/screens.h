#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/pages/screen_of.h"

namespace olvane {

class ConfirmUseHomePointPopup;
class SlimeLevelupPopup;
class UseSlimePowderPopup;

template <>
struct ScreenOf<ConfirmUseHomePointPopup> {
  static constexpr char PATH[] = "Prefab/Popup/ConfirmUseHomePointPopup";
  enum class TO_NUM_COLOR { Up, Down };
  // One value before and after the purchase.
  struct Row {
    std::string title;
    std::string fromNumStr;
    std::string toNumStr;
    TO_NUM_COLOR toNumColor = TO_NUM_COLOR::Up;
  };
  struct Args {
    std::string title;
    std::string name;
    // The decide button's sprite.
    std::string buttonName;
    std::vector<Row> listParams;
    std::function<void()> onUseHomePoint;
  };
};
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
