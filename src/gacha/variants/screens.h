#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class MagicalGachaPage;

template <>
struct ScreenOf<MagicalGachaPage> {
  static constexpr char PATH[] = "Prefab/Page/MagicalGachaPage";
};

}  // namespace olvane
