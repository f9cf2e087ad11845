#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class DragonBattleTestPage;

template <>
struct ScreenOf<DragonBattleTestPage> {
  static constexpr char PATH[] = "Prefab/Page/DragonBattleTestPage";
};

}  // namespace olvane
