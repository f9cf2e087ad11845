#include "base/random.h"

#include <random>

namespace olvane::Random {
namespace {

// Not a PerRun: a seed that a test has set must hold across the restarts of its journey.
std::mt19937_64& Generator() {
  static std::mt19937_64 generator{std::random_device{}()};
  return generator;
}

}  // namespace

void Seed(std::uint64_t seed) { Generator().seed(seed); }

int Range(int min, int max) {
  if (min == max) return min;
  if (min > max) return std::uniform_int_distribution(max + 1, min)(Generator());
  return std::uniform_int_distribution(min, max - 1)(Generator());
}

float Range(float min, float max) { return min + (max - min) * Value(); }

float Value() {
  constexpr int MANTISSA_BITS = 24;
  return static_cast<float>(Generator()() >> (64 - MANTISSA_BITS)) / (1 << MANTISSA_BITS);
}

}  // namespace olvane::Random
