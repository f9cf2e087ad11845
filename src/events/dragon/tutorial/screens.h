#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class DragonBattleTutorialPracticePopup;
class TutorialBossSelectPopup;

SCREEN_PATH(DragonBattleTutorialPracticePopup, "Prefab/DragonBattle/DragonBattleTutorialPracticePopup");
// Opened by no screen: the tutorial's step for it only goes on, and the map's stage leads into the first boss
// battle.
SCREEN_PATH(TutorialBossSelectPopup, "Prefab/HomeQuest/Popup/TutorialBossSelectPopup");

}  // namespace olvane
