#pragma once

#include <cstdint>

#include "server/world.h"

namespace olvane::server {

// The most items that a prediction of the final places earns, unless the open event sets its own ("max_reward").
inline constexpr std::int64_t kMostPredictionReward = 1000;
std::int64_t MostPredictionReward(World& world);

// The server's odds that the guild of a qualifying place ends in a final place.
double TournamentOdds(int qualifyingPlace, int place);

}  // namespace olvane::server
