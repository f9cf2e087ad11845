#pragma once

#include "server/request.h"

namespace olvane::server {

// The medal points, rare and lottery slimes, fever combos and daily missions of a capture event, from the home
// field's gains.
void SettleCapture(World& world, const Request& request, Row& answer);

// Today's missions of the running capture event, by id: none while no capture event runs.
Rows TodayCaptureMissions(World& world);

}  // namespace olvane::server
