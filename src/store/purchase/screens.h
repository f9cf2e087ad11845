#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class StorePromptPopup;

template <>
struct ScreenOf<StorePromptPopup> {
  static constexpr char PATH[] = "Prefab/Purchase/StorePromptPopup";
};

}  // namespace olvane
