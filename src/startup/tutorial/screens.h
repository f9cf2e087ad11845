#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class TutorialColosseumPage;
class TutorialPage;
class TutorialResultPage;

SCREEN_PATH(TutorialColosseumPage, "Prefab/Page/TutorialColosseumPage");
SCREEN_PATH(TutorialPage, "Prefab/Page/TutorialPage");
SCREEN_PATH(TutorialResultPage, "Prefab/Page/TutorialResultPage");

}  // namespace olvane
