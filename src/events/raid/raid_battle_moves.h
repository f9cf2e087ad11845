#pragma once

#include "engine/scene/routine.h"
#include "model/raid/raid_api.h"

namespace olvane {

class SceneObject;

// What a summon or an entry takes into the battle: the player's strongest deck.
RaidApi::Party IdealRaidParty();
// Leaves the raid battle page for home, again while the page stays, behind the blocker.
Routine GoHomeFromRaidBattle(Host host, Ref<SceneObject> blockBG);

}  // namespace olvane
