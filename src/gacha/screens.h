#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class GachaPage;

template <>
struct ScreenOf<GachaPage> {
  static constexpr char PATH[] = "Prefab/Page/GachaPage";
  static constexpr char SCENE[] = "01_Home";
};

}  // namespace olvane
