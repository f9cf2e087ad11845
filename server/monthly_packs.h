#pragma once

#include "server/request.h"

namespace olvane::server {

// A bought monthly pack gives items every day of its term, by the present box.
void StartMonthlyPack(World& world, Id userId, Id packId);
// Sends today's items of the player's packs to the present box, and names those packs in "monthly_pack_ids".
void GrantMonthlyPackItems(Request& request);

}  // namespace olvane::server
