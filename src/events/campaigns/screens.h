#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class CaptureEventDailyMissionListPopup;
class CountdownPresentDetailPopup;
class CountdownPresentPage;
class HomeBingoMissionPopup;
class QuizPage;

template <>
struct ScreenOf<CaptureEventDailyMissionListPopup> {
  static constexpr char PATH[] = "Prefab/CaptureEvent/CaptureEventDailyMissionListPopup";
};

template <>
struct ScreenOf<CountdownPresentDetailPopup> {
  static constexpr char PATH[] = "Prefab/CountdownPresent/CountdownPresentDetailPopup";
};

template <>
struct ScreenOf<CountdownPresentPage> {
  static constexpr char PATH[] = "Prefab/Page/CountdownPresentPage";
  static constexpr char SCENE[] = "CountdownPresent";
};

template <>
struct ScreenOf<HomeBingoMissionPopup> {
  static constexpr char PATH[] = "Prefab/HomeBingoMission/HomeBingoRoot";
};

template <>
struct ScreenOf<QuizPage> {
  static constexpr char PATH[] = "Prefab/Page/QuizPage";
  static constexpr char SCENE[] = "Quiz";
};

}  // namespace olvane
