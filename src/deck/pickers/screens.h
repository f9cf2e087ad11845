#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class GridDeckBeastPage;
class GridDeckBoostBeastPage;
class GridDeckBoostCardPage;
class GridDeckCardPage;

template <>
struct ScreenOf<GridDeckBeastPage> {
  static constexpr char PATH[] = "Prefab/Page/GridDeckBeastPage";
};

template <>
struct ScreenOf<GridDeckBoostBeastPage> {
  static constexpr char PATH[] = "Prefab/Page/GridDeckBoostBeastPage";
};

template <>
struct ScreenOf<GridDeckBoostCardPage> {
  static constexpr char PATH[] = "Prefab/Page/GridDeckBoostCardPage";
};

template <>
struct ScreenOf<GridDeckCardPage> {
  static constexpr char PATH[] = "Prefab/Page/GridDeckCardPage";
};

}  // namespace olvane
