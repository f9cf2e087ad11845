#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class GuildBattleEventKingPage;

SCREEN_PATH(GuildBattleEventKingPage, "Prefab/Page/GuildBattleEventKingPage");

}  // namespace olvane
