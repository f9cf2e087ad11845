#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class SortPopup;

template <>
struct ScreenOf<SortPopup> {
  static constexpr char PATH[] = "Prefab/Card/SortPopup";
};

}  // namespace olvane
