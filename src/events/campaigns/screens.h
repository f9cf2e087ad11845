#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class CaptureEventDailyMissionListPopup;
class CountdownPresentDetailPopup;
class CountdownPresentPage;
class HomeBingoMissionPopup;
class QuizPage;

SCREEN_PATH(CaptureEventDailyMissionListPopup, "Prefab/CaptureEvent/CaptureEventDailyMissionListPopup");
SCREEN_PATH(CountdownPresentDetailPopup, "Prefab/CountdownPresent/CountdownPresentDetailPopup");

template <>
struct ScreenOf<CountdownPresentPage> {
  static constexpr char PATH[] = "Prefab/Page/CountdownPresentPage";
  static constexpr char SCENE[] = "CountdownPresent";
};

SCREEN_PATH(HomeBingoMissionPopup, "Prefab/HomeBingoMission/HomeBingoRoot");

template <>
struct ScreenOf<QuizPage> {
  static constexpr char PATH[] = "Prefab/Page/QuizPage";
  static constexpr char SCENE[] = "Quiz";
};

}  // namespace olvane
