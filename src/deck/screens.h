#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class DeckPage;

SCREEN_IN_SCENE(DeckPage, "Prefab/Page/DeckPage", "01_Home");

}  // namespace olvane
