#pragma once

#include <memory>

#include "model/masters/time_zone.h"
#include "shell/pages/screen_of.h"

namespace olvane {

struct Mission;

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
template <>
struct ScreenOf<HomeBingoMissionPopup> {
  static constexpr char PATH[] = "Prefab/HomeBingoMission/HomeBingoRoot";
  struct Args {
    // The time of day of the opener's skin, which the missions' list is handed on.
    TimeZoneType timezone = TimeZoneType::Now;
  };
};
template <>
struct ScreenOf<QuizPage> {
  static constexpr char PATH[] = "Prefab/Page/QuizPage";
  static constexpr char SCENE[] = "Quiz";
  struct Args {
    // The bingo's quiz mission that the page asks.
    Rec<Mission> mission;
  };
};

}  // namespace olvane
