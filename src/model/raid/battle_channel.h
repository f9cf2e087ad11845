#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/routine.h"
#include "net/data.h"

namespace olvane {

// A push of a raid battle's channel, numbered in the order in which the channel brought it.
struct RaidPush {
  Data push;
  std::uint64_t number = 0;
};

// How many pushes the channel of the battle with this secret has brought so far; 0 for another battle's.
std::uint64_t RaidPushesSoFar(const std::string& secret);

// Waits for the next push of the battle's channel after the one numbered `after`. The pushes that the channel brought
// while no screen listened, such as a poll left by an earlier screen of the same battle, are kept for the next: give 0
// to have them too. A failed poll is logged and gives the empty value, so that the listener's loop goes on.
Coroutine<RaidPush> NextRaidPush(Host listener, std::string secret, std::uint64_t after);

}  // namespace olvane
