#pragma once

#include <cstdint>
#include <functional>

#include "shell/pages/screen_of.h"

namespace olvane {

class HomeEffectGradePopup;
class HomeInfoPopup;
class HomeMenuPopup;
class HomeRecommendPopup;
class NewsPopup;
struct Banner;

template <>
struct ScreenOf<HomeEffectGradePopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/Popup/HomeEffectGradePopup";
  struct Args {
    // The grades before and now, both of which must exist.
    std::int64_t lastGradeId = 0;
    std::int64_t currentGradeId = 0;
  };
};
template <>
struct ScreenOf<HomeInfoPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/Popup/HomeInfoPopup";
  // The same popup, which comes in at once: opened by a tap, not as one of a row of notices.
  static constexpr char SPEEDY_TWEEN_PATH[] = "Prefab/HomeQuest/Popup/HomeInfoSpeedyTweenPopup";
  struct Args {
    Rec<Banner> banner;
    // Called once it is closed.
    std::function<void()> showNext;
  };
};
SCREEN_PATH(HomeMenuPopup, "Prefab/HomeQuest/Popup/HomeMenuPopup");
template <>
struct ScreenOf<HomeRecommendPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/Popup/HomeRecommendPopup";
  struct Args {
    // The server's recommendations, as home/init gave them.
    RecList<Banner> banners;
  };
};
SCREEN_PATH(NewsPopup, "Prefab/HomeQuest/Popup/NewsPopup");

}  // namespace olvane
