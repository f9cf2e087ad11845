#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class OpenDeckPage;

SCREEN_PATH(OpenDeckPage, "Prefab/Page/OpenDeckPage");

}  // namespace olvane
