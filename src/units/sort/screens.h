#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class SortPopup;
// Declared beside the popup, since what it carries (the list's kind and option) is the units' own.
struct SortPopupArgs;

template <>
struct ScreenOf<SortPopup> {
  static constexpr char PATH[] = "Prefab/Card/SortPopup";
  using Args = SortPopupArgs;
};

}  // namespace olvane
