#pragma once

#include "engine/scene/routine.h"
#include "net/data.h"

namespace olvane {

// Waits for the next answer of the channel of the player's guild. A failed poll is logged and gives the empty value, so
// that the listener's loop goes on.
Coroutine<Data> NextGuildPush(Host listener);

}  // namespace olvane
