#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class SelectDecorationPage;

SCREEN_PATH(SelectDecorationPage, "Prefab/Page/SelectDecorationPage");

}  // namespace olvane
