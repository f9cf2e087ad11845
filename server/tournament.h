#pragma once

#include <cstdint>

namespace olvane::server {

// The most items that a prediction of the final places earns.
inline constexpr std::int64_t kMostPredictionReward = 1000;

// The server's odds that the guild of a qualifying place ends in a final place.
double TournamentOdds(int qualifyingPlace, int place);

}  // namespace olvane::server
