#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class OpenDeckPage;

template <>
struct ScreenOf<OpenDeckPage> {
  static constexpr char PATH[] = "Prefab/Page/OpenDeckPage";
};

}  // namespace olvane
