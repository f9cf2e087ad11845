#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class DragonBattleTutorialPracticePopup;
class TutorialBossSelectPopup;

SCREEN_PATH(DragonBattleTutorialPracticePopup, "Prefab/DragonBattle/DragonBattleTutorialPracticePopup");
SCREEN_PATH(TutorialBossSelectPopup, "Prefab/HomeQuest/Popup/TutorialBossSelectPopup");

}  // namespace olvane
