#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class SearchSkillPopup;
class SelectFromSkillPage;

SCREEN_PATH(SearchSkillPopup, "Prefab/SelectFromSkill/SearchSkillPopup");
SCREEN_PATH(SelectFromSkillPage, "Prefab/Page/SelectFromSkillPage");

}  // namespace olvane
