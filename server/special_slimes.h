#pragma once

#include "server/request.h"
#include "server/world.h"

namespace olvane::server {

// Pays for the reward and lottery tokens that a sending of gains carries, and grants a reward slime now and then.
void SettleSpecialSlimes(World& world, const Request& request, Row& answer);

}  // namespace olvane::server
