#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class DeckPage;

template <>
struct ScreenOf<DeckPage> {
  static constexpr char PATH[] = "Prefab/Page/DeckPage";
  static constexpr char SCENE[] = "01_Home";
};

}  // namespace olvane
