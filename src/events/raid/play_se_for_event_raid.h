#pragma once

#include "shell/sound/play_se.h"

namespace olvane {

// Lets the clips of the raid effects, and of the scout rush, play their sounds.
class PlaySEForEventRaid : public PlaySE {
  COMPONENT(PlaySEForEventRaid, PlaySE);

 public:
  void PlayRaidEventSE(RAID_EVENT_SE se);
  void PlayScoutRushEventSE(SCOUT_RUSH_EVENT_SE se);
};

}  // namespace olvane
