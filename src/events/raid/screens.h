/*
 * Ties a popup class, declared here by name alone, to its prefab's path.
 */
#pragma once

#include "shell/pages/screen_of.h"

namespace olvane {

class RaidEventDailyMissionListPopup;

SCREEN_PATH(RaidEventDailyMissionListPopup, "Prefab/EventRaid/Home/RaidEventDailyMissionListPopup");

}  // namespace olvane
