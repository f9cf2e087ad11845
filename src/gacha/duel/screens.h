#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class DuelGachaPage;

template <>
struct ScreenOf<DuelGachaPage> {
  static constexpr char PATH[] = "Prefab/Page/DuelGachaPage";
  static constexpr char SCENE[] = "GachaEffect_Duel";
};

}  // namespace olvane
