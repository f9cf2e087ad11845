#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class SortPopup;

SCREEN_PATH(SortPopup, "Prefab/Card/SortPopup");

}  // namespace olvane
