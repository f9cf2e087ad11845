#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class HomeEffectGradePopup;
class HomeMenuPopup;
class HomeRecommendPopup;
class NewsPopup;

template <>
struct ScreenOf<HomeEffectGradePopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/Popup/HomeEffectGradePopup";
};

template <>
struct ScreenOf<HomeMenuPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/Popup/HomeMenuPopup";
};

template <>
struct ScreenOf<HomeRecommendPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/Popup/HomeRecommendPopup";
};

template <>
struct ScreenOf<NewsPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/Popup/NewsPopup";
};

}  // namespace olvane
