#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class MovieIntroduceNewUnitsPage;

template <>
struct ScreenOf<MovieIntroduceNewUnitsPage> {
  static constexpr char PATH[] = "Prefab/Page/MovieIntroduceNewUnitsPage";
  static constexpr char SCENE[] = "MovieIntroduceNewUnit";
};

}  // namespace olvane
