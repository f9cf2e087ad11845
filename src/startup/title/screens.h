#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class TitlePage;

template <>
struct ScreenOf<TitlePage> {
  static constexpr char PATH[] = "Prefab/Page/TitlePage";
  static constexpr char SCENE[] = "Title";
};

}  // namespace olvane
