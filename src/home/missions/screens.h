#pragma once

#include <optional>

#include "model/masters/time_zone.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class HomeMissionListPopup;

// The mission list's tabs.
enum class MissionType { DAILY, WEEKLY, EVENT };

template <>
struct ScreenOf<HomeMissionListPopup> {
  static constexpr char PATH[] = "Prefab/HomeQuest/Popup/HomeMissionListPopup";
  struct Args {
    // The tab it opens on; without one, the first that has a mission to receive.
    std::optional<MissionType> openTab;
    // The time of day of the opener's skin.
    TimeZoneType timezone = TimeZoneType::Now;
  };
};

}  // namespace olvane
