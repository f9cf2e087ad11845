#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class HomeBossPage;

template <>
struct ScreenOf<HomeBossPage> {
  static constexpr char PATH[] = "Prefab/Page/HomeBossPage";
  static constexpr char SCENE[] = "HomeBoss";
};

}  // namespace olvane
