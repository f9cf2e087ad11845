/*
 * Draws weighted positions and random variations from the shared random source, but scramble
 * series from a generator seeded with the key. Scramble and DeScramble each rebuild the series
 * from size and key, so a change to any step of the generator would make data scrambled earlier
 * unreadable.
 */
#include "framework/sampling.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/numbers.h"

namespace olvane {
namespace {

// Knuth's subtractive generator. Its differences wrap at 32 bits.
class SubtractiveGenerator {
 public:
  explicit SubtractiveGenerator(int seed) {
    int previous = SEED_BASE - (seed < 0 ? -seed : seed);
    int current = 1;
    state[SIZE] = previous;
    for (int i = 1; i < SIZE; ++i) {
      // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill slots 1 to 54 once each.
      // Slot 0 stays unused.
      const int slot = 21 * i % SIZE;
      state[slot] = current;
      current = Subtract(previous, current);
      previous = state[slot];
    }
    for (int round = 0; round < 4; ++round) {
      for (int i = 1; i <= SIZE; ++i) state[i] = Subtract(state[i], state[1 + (i + 30) % SIZE]);
    }
  }

  // From 0 to n - 1.
  int Next(int n) {
    cursor = cursor % SIZE + 1;
    partner = partner % SIZE + 1;
    state[cursor] = Subtract(state[cursor], state[partner]);
    return std::clamp(static_cast<int>(state[cursor] * (1.0 / MODULUS) * n), 0, n - 1);
  }

 private:
  static constexpr int SIZE = 55;
  static constexpr int SEED_BASE = 161'803'398;
  static constexpr int MODULUS = INT32_MAX;

  static int Subtract(int a, int b) {
    const int difference = a - b;
    // Brings a negative difference back into range: 3 - 5 gives 2147483645.
    return difference < 0 ? difference + MODULUS : difference;
  }

  std::array<int, SIZE + 1> state{};
  int cursor = 0;
  int partner = 31;
};

}  // namespace

int Extentions::WeightedPosition(const std::vector<std::optional<int>>& weights) {
  const int total = Seq::Sum(weights, [](std::optional<int> weight) { return weight.value_or(0); });
  if (total == 0) return 0;

  const int drawn = Random::Range(0, total);
  int running = 0;
  // With weights 2, empty and 3, draws 0 and 1 give position 0, and draws 2 to 4 give position 2.
  // A weight of 0 is never picked here.
  const int position =
      Seq::FindIndex(weights, [&](std::optional<int> weight) { return weight && drawn < (running += *weight); });
  return position >= 0 ? position : Seq::Count(weights) - 1;
}

std::vector<int> Extentions::GetScrambleExchanges(int size, int key) {
  SubtractiveGenerator generator(key);
  std::vector<int> exchanges(std::max(size - 1, 0));
  // The bound shrinks with the end that Scramble swaps into: for a size of 4 the draws are below
  // 4, 3 and 2.
  for (int i = 0; i < size - 1; ++i) exchanges[i] = generator.Next(size - i);
  return exchanges;
}

int KsCommon::Randomize(int src, int percent) {
  const float factor = static_cast<float>(Random::Range(100 - percent, 100 + percent)) / 100.0f;
  return RoundToInt(static_cast<float>(src) * factor);
}

}  // namespace olvane
