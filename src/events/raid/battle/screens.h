#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class RaidEventBattleDefeatedPopup;
class RaidEventBattleItemUsePopup;
class RaidEventBattlePage;
class RaidEventBattlePowderPopup;
class RaidEventBattleSupportListPopup;
class RaidEventBattleSupportPopup;
class RaidEventSupportCompletionDetailPopup;
class RaidEventSupportListPopup;

SCREEN_PATH(RaidEventBattleDefeatedPopup, "Prefab/EventRaid/RaidBattleDefeatedPopup");
SCREEN_PATH(RaidEventBattleItemUsePopup, "Prefab/EventRaid/RaidBattleItemUsePopup");
SCREEN_IN_SCENE(RaidEventBattlePage, "Prefab/Page/RaidEventBattlePage", "EventRaidBattle");
SCREEN_PATH(RaidEventBattlePowderPopup, "Prefab/EventRaid/RaidBattlePowderPopup");
SCREEN_PATH(RaidEventBattleSupportListPopup, "Prefab/EventRaid/Battle/RaidEventBattleSupportListPopup");
SCREEN_PATH(RaidEventBattleSupportPopup, "Prefab/EventRaid/RaidBattleSupportPopup");
SCREEN_PATH(RaidEventSupportCompletionDetailPopup, "Prefab/EventRaid/Home/RaidEventSupportCompletionDetailPopup");
SCREEN_PATH(RaidEventSupportListPopup, "Prefab/EventRaid/Home/RaidEventSupportListPopup");

}  // namespace olvane
