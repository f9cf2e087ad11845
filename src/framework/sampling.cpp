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
    int mj = SeedBase - (seed < 0 ? -seed : seed);
    int mk = 1;
    state[Size] = mj;
    for (int i = 1; i < Size; ++i) {
      const int slot = 21 * i % Size;
      state[slot] = mk;
      mk = Subtract(mj, mk);
      mj = state[slot];
    }
    for (int round = 0; round < 4; ++round) {
      for (int i = 1; i <= Size; ++i) state[i] = Subtract(state[i], state[1 + (i + 30) % Size]);
    }
  }

  // From 0 to n - 1.
  int Next(int n) {
    inext = inext % Size + 1;
    inextp = inextp % Size + 1;
    state[inext] = Subtract(state[inext], state[inextp]);
    return std::clamp(static_cast<int>(state[inext] * (1.0 / Modulus) * n), 0, n - 1);
  }

 private:
  static constexpr int Size = 55;
  static constexpr int SeedBase = 161'803'398;
  static constexpr int Modulus = INT32_MAX;

  static int Subtract(int a, int b) {
    const int difference = a - b;
    return difference < 0 ? difference + Modulus : difference;
  }

  std::array<int, Size + 1> state{};
  int inext = 0;
  int inextp = 31;
};

}  // namespace

int Extentions::WeightedPosition(const std::vector<std::optional<int>>& weights) {
  const int total = Seq::Sum(weights, [](std::optional<int> weight) { return weight.value_or(0); });
  if (total == 0) return 0;

  const int drawn = Random::Range(0, total);
  int running = 0;
  const int position =
      Seq::FindIndex(weights, [&](std::optional<int> weight) { return weight && drawn < (running += *weight); });
  return position >= 0 ? position : Seq::Count(weights) - 1;
}

std::vector<int> Extentions::GetScrambleExchanges(int size, int key) {
  SubtractiveGenerator generator(key);
  std::vector<int> exchanges(std::max(size - 1, 0));
  for (int i = 0; i < size - 1; ++i) exchanges[i] = generator.Next(size - i);
  return exchanges;
}

int KsCommon::Randomize(int src, int percent) {
  const float factor = static_cast<float>(Random::Range(100 - percent, 100 + percent)) / 100.0f;
  return RoundToInt(static_cast<float>(src) * factor);
}

}  // namespace olvane
