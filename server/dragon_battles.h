#pragma once

#include "server/request.h"

namespace olvane::server {

// The guerrilla dragons out now, of one map when the pattern names it: "open" and the "guerrilla_events" with the
// amount of each. The home's entry sends it too, for the hunt's button.
Row Guerrilla(World& world, const Row& pattern = {});

// How many of a guerrilla's dragons are still to be met: its amount less those that have fallen.
std::int64_t GuerrillaLeft(const Row& guerrilla);

// The player's MP now: what was stored at its last update, and one more for every interval since, up to the ceiling.
std::int64_t CurrentMp(World& world, const Row& me);

// How many of the players whose recent battles the preparation was told of at `askedAt` still add to the player's
// next battle now.
std::int64_t UnitedCountNow(World& world, Id user, std::int64_t askedAt);

}  // namespace olvane::server
