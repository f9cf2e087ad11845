#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class BlockListPage;

template <>
struct ScreenOf<BlockListPage> {
  static constexpr char PATH[] = "Prefab/Page/BlockListPage";
};

}  // namespace olvane
