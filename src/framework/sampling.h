#pragma once

#include <concepts>
#include <optional>
#include <utility>
#include <vector>

#include "base/random.h"
#include "base/sequences.h"

namespace olvane {

// A record that can be drawn by weight.
template <class T>
concept IWeight = requires(const T& record) { std::optional<int>(record.Weight); };

namespace Extentions {

// The position of a weight drawn in proportion to its size; the first when all are 0 or empty.
int WeightedPosition(const std::vector<std::optional<int>>& weights);

// Null for an empty list.
template <class Handle>
  requires IWeight<std::remove_cvref_t<decltype(*std::declval<Handle>())>>
Handle WeightedSample(const std::vector<Handle>& records) {
  const auto weights = Seq::Select(records, [](const Handle& record) { return std::optional<int>(record->Weight); });
  return Seq::AtOrNull(records, WeightedPosition(weights));
}

// Throws for an empty list.
template <class List>
Seq::Element<List> Sample(const List& list) {
  return list.at(Random::Range(0, Seq::Count(list)));
}

template <class List>
std::vector<Seq::Element<List>> Shuffle(const List& list) {
  auto copy = Seq::ToVector(list);
  for (int n = Seq::Count(copy) - 1; n > 0; --n) std::swap(copy[Random::Range(0, n + 1)], copy[n]);
  return copy;
}

// The `size` - 1 exchanges of a keyed shuffle. Stored caches depend on the exact series.
std::vector<int> GetScrambleExchanges(int size, int key);

// Permutes an array or a text of bytes in place.
template <class Array>
void Scramble(Array& array, int key) {
  const int size = Seq::Count(array);
  const std::vector<int> exchanges = GetScrambleExchanges(size, key);
  for (int i = 0; i < size - 1; ++i) std::swap(array[size - 1 - i], array[exchanges[i]]);
}

template <class Array>
void DeScramble(Array& array, int key) {
  const int size = Seq::Count(array);
  const std::vector<int> exchanges = GetScrambleExchanges(size, key);
  for (int i = size - 2; i >= 0; --i) std::swap(array[size - 1 - i], array[exchanges[i]]);
}

}  // namespace Extentions

namespace KsCommon {

// `src` times a whole percentage from 100 - `percent` up to but not including 100 + `percent`.
int Randomize(int src, int percent);

}  // namespace KsCommon

}  // namespace olvane
