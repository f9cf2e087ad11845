#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class GuildPage;
class ResignPopup;

SCREEN_IN_SCENE(GuildPage, "Prefab/Page/GuildPage", "01_Home");
SCREEN_PATH(ResignPopup, "Prefab/Resign/ResignPopup");

}  // namespace olvane
