#pragma once

#include <cstdint>

#include "engine/scene/routine.h"
#include "net/data.h"

namespace olvane {

// A push of the channel of the player's guild, numbered in the order in which the channel brought it.
struct GuildPush {
  Data push;
  std::uint64_t number = 0;
};

// How many pushes the channel has brought so far. A screen that asks for the battle's state takes this first, and then
// listens from it: a push that came after it reaches the screen, also one that came while no screen was listening (as
// while the battle's page loads), which the state it asked for may not hold.
std::uint64_t GuildPushesSoFar();

// Waits for the next push of the channel after the one numbered `after`. A failed poll is logged and gives the empty
// value, so that the listener's loop goes on.
Coroutine<GuildPush> NextGuildPush(Host listener, std::uint64_t after);

}  // namespace olvane
