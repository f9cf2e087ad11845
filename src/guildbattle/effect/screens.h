#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class BattleEffectTestPage;

template <>
struct ScreenOf<BattleEffectTestPage> {
  static constexpr char PATH[] = "Prefab/Page/BattleEffectTestPage";
};

}  // namespace olvane
