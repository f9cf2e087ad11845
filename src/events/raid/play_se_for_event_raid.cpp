/*
 * Passes the two sound actions, registered by name for clips to call, straight to AudioManager,
 * keeping no state of its own.
 */
#include "events/raid/play_se_for_event_raid.h"

#include "shell/sound/audio_manager.h"

namespace olvane {

DEFINE_COMPONENT(PlaySEForEventRaid, ACTIONS(PlayRaidEventSE, PlayScoutRushEventSE));

void PlaySEForEventRaid::PlayRaidEventSE(RAID_EVENT_SE se) { AudioManager::PlayRaidEventSE(se, 1); }

void PlaySEForEventRaid::PlayScoutRushEventSE(SCOUT_RUSH_EVENT_SE se) { AudioManager::PlayScoutRushEventSE(se, 1); }

}  // namespace olvane
