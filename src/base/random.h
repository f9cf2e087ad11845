#pragma once

#include <cstdint>

// The game's shared source of randomness. It seeds itself from the system; tests call Seed. Main thread only.
namespace olvane::Random {

void Seed(std::uint64_t seed);

// From min up to but not including max; min when the two are equal. Reversed bounds exclude max just the same.
int Range(int min, int max);
// From min to max.
float Range(float min, float max);
// From 0 up to but not including 1.
float Value();

}  // namespace olvane::Random
