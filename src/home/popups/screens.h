#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class HomeEffectGradePopup;
class HomeInfoPopup;
class HomeMenuPopup;
class HomeRecommendPopup;
class NewsPopup;

SCREEN_PATH(HomeEffectGradePopup, "Prefab/HomeQuest/Popup/HomeEffectGradePopup");
template <>
struct ScreenOf<HomeInfoPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/Popup/HomeInfoPopup";
  // The same popup, which comes in at once: opened by a tap, not as one of a row of notices.
  static constexpr char SPEEDY_TWEEN_PATH[] = "Prefab/HomeQuest/Popup/HomeInfoSpeedyTweenPopup";
};
SCREEN_PATH(HomeMenuPopup, "Prefab/HomeQuest/Popup/HomeMenuPopup");
SCREEN_PATH(HomeRecommendPopup, "Prefab/HomeQuest/Popup/HomeRecommendPopup");
SCREEN_PATH(NewsPopup, "Prefab/HomeQuest/Popup/NewsPopup");

}  // namespace olvane
