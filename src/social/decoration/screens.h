#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class SelectDecorationPage;

template <>
struct ScreenOf<SelectDecorationPage> {
  static constexpr char PATH[] = "Prefab/Page/SelectDecorationPage";
};

}  // namespace olvane
