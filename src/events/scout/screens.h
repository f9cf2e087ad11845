#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class ScoutPage;

template <>
struct ScreenOf<ScoutPage> {
  static constexpr char PATH[] = "Prefab/Page/EventScoutPage";
  static constexpr char SCENE[] = "EventScout";
};

}  // namespace olvane
