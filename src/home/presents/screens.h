#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class PresentPage;
class PresentSortPopup;

template <>
struct ScreenOf<PresentPage> {
  static constexpr char PATH[] = "Prefab/Page/PresentPage";
  static constexpr char SCENE[] = "01_Home";
};

SCREEN_PATH(PresentSortPopup, "Prefab/Present/PresentSortPopup");

}  // namespace olvane
