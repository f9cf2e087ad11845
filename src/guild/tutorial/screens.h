#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class TutorialGuildPage;
class TutorialMakeGuildEndPage;
class TutorialRecommendPage;

SCREEN_IN_SCENE(TutorialGuildPage, "Prefab/Page/TutorialGuildPage", "SceneForTutorialGuild");
SCREEN_IN_SCENE(TutorialMakeGuildEndPage, "Prefab/Page/TutorialMakeGuildEndPage", "SceneForTutorialMakeGuildEnd");
SCREEN_IN_SCENE(TutorialRecommendPage, "Prefab/Page/TutorialRecommendPage", "SceneForTutorialRecommend");

}  // namespace olvane
