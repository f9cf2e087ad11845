#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class ChangeLeaderPopup;
class DictionaryCardPage;
class DictionarySkillOrbListPopup;
class DictionarySkillPage;
class LeaderIconPage;

SCREEN_PATH(ChangeLeaderPopup, "Prefab/ChangeLeaderOrb/ChangeLeaderPopup");
SCREEN_PATH(DictionaryCardPage, "Prefab/Page/DictionaryCardPage");
SCREEN_PATH(DictionarySkillOrbListPopup, "Prefab/Dictionary/DictionarySkillOrbListPopup");
SCREEN_PATH(DictionarySkillPage, "Prefab/Page/DictionarySkillPage");
SCREEN_PATH(LeaderIconPage, "Prefab/Page/LeaderIconPage");

}  // namespace olvane
