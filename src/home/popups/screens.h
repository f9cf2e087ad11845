#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class HomeEffectGradePopup;
class HomeMenuPopup;
class HomeRecommendPopup;
class NewsPopup;

SCREEN_PATH(HomeEffectGradePopup, "Prefab/HomeQuest/Popup/HomeEffectGradePopup");
SCREEN_PATH(HomeMenuPopup, "Prefab/HomeQuest/Popup/HomeMenuPopup");
SCREEN_PATH(HomeRecommendPopup, "Prefab/HomeQuest/Popup/HomeRecommendPopup");
SCREEN_PATH(NewsPopup, "Prefab/HomeQuest/Popup/NewsPopup");

}  // namespace olvane
