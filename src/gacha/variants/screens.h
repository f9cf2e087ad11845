/*
 * Binds MagicalGachaPage to its prefab path, its scene and GachaDraw as its argument type at
 * compile time.
 */
#pragma once

#include "model/gacha/gacha_draw.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class MagicalGachaPage;

template <>
struct ScreenOf<MagicalGachaPage> {
  static constexpr char PATH[] = "Prefab/Page/MagicalGachaPage";
  static constexpr char SCENE[] = "GachaEffect_Magical";
  using Args = GachaDraw;
};

}  // namespace olvane
