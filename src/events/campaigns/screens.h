#pragma once

#include <memory>

#include "shell/pages/screen_of.h"

namespace olvane {

class CaptureEventDailyMissionListPopup;
class CountdownPresentDetailPopup;
class CountdownPresentPage;
class HomeBingoMissionPopup;
class QuizPage;
class Texture;

SCREEN_PATH(CaptureEventDailyMissionListPopup, "Prefab/CaptureEvent/CaptureEventDailyMissionListPopup");
template <>
struct ScreenOf<CountdownPresentDetailPopup> {
  static constexpr char PATH[] = "Prefab/CountdownPresent/CountdownPresentDetailPopup";
  struct Args {
    // The current box's picture of what it can hold; without one the popup closes.
    std::shared_ptr<Texture> detailTexture;
  };
};
SCREEN_IN_SCENE(CountdownPresentPage, "Prefab/Page/CountdownPresentPage", "CountdownPresent");
SCREEN_PATH(HomeBingoMissionPopup, "Prefab/HomeBingoMission/HomeBingoRoot");
SCREEN_IN_SCENE(QuizPage, "Prefab/Page/QuizPage", "Quiz");

}  // namespace olvane
