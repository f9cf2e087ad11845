/*
 * Ties BotCheckPopup to its prefab's path; a forward declaration is enough.
 */
#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class BotCheckPopup;

SCREEN_PATH(BotCheckPopup, "Prefab/Common/BotCheckPopup");

}  // namespace olvane
