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
SCREEN_IN_SCENE(CountdownPresentPage, "Prefab/Page/CountdownPresentPage", "CountdownPresent");
SCREEN_PATH(HomeBingoMissionPopup, "Prefab/HomeBingoMission/HomeBingoRoot");
SCREEN_IN_SCENE(QuizPage, "Prefab/Page/QuizPage", "Quiz");

}  // namespace olvane
