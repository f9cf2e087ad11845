/*
 * Ties `TitlePage` to its prefab path and its scene's name.
 */
#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class TitlePage;

SCREEN_IN_SCENE(TitlePage, "Prefab/Page/TitlePage", "Title");

}  // namespace olvane
