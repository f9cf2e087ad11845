#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class SelectHelloPopup;

template <>
struct ScreenOf<SelectHelloPopup> {
  static constexpr char HOME_SELECT_HELLO_POPUP[] = "Prefab/Hello/HomeSelectHelloPopup";
  static constexpr char SELECT_HELLO_POPUP[] = "Prefab/Hello/SelectHelloPopup";
};

}  // namespace olvane
