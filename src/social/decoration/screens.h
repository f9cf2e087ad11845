#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class SelectDecorationPage;

template <>
struct ScreenOf<SelectDecorationPage> {
  static constexpr char PATH[] = "Prefab/Page/SelectDecorationPage";
  struct Args {
    // The guild's trophies to choose from, not the player's titles.
    bool isGuildTrophy = false;
  };
};

}  // namespace olvane
