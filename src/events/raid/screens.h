#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class RaidEventDailyMissionListPopup;

template <>
struct ScreenOf<RaidEventDailyMissionListPopup> {
  static constexpr char PATH[] = "Prefab/EventRaid/Home/RaidEventDailyMissionListPopup";
};

}  // namespace olvane
