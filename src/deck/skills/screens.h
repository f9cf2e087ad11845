#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class DeckSkillChangeFormationPage;
class DeckSkillPositionChangeTagPopup;
class SelectHeartPage;
class SelectSkillPage;

SCREEN_PATH(DeckSkillChangeFormationPage, "Prefab/Page/DeckSkillChangeFormationPage");
SCREEN_PATH(DeckSkillPositionChangeTagPopup, "Prefab/Deck/DeckSkillPositionChangeTagPopup");
SCREEN_PATH(SelectHeartPage, "Prefab/Page/SelectHeartPage");
SCREEN_PATH(SelectSkillPage, "Prefab/Page/SelectSkillPage");

}  // namespace olvane
