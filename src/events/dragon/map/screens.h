#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class ConfirmGiveUpPopup;
class ConfirmRegainStaminaPopup;
class DragonBattleMapPage;
class DragonBattlePreparePage;

SCREEN_PATH(ConfirmGiveUpPopup, "Prefab/DragonBattle/ConfirmGiveUpPopup");
SCREEN_PATH(ConfirmRegainStaminaPopup, "Prefab/HomeQuest/Popup/ConfirmRegainStaminaPopup");
SCREEN_IN_SCENE(DragonBattleMapPage, "Prefab/Page/DragonMapPage", "NewHomeBossMap");
SCREEN_IN_SCENE(DragonBattlePreparePage, "Prefab/Page/DragonBattlePreparePage", "DragonBattlePrepare");

}  // namespace olvane
