#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/numbers.h"
#include "base/ordered_map.h"
#include "base/params.h"
#include "base/sequences.h"
#include "base/text.h"

// The game's own list and map operations, beyond the general ones of base/sequences.h. Each gives a new list.
namespace olvane::Extentions {

namespace detail {

template <class T>
constexpr bool IsOptional = false;
template <class T>
constexpr bool IsOptional<std::optional<T>> = true;

template <class Key>
bool SortsBefore(const Key& a, const Key& b, bool asc) {
  if constexpr (IsOptional<Key>) {
    return a && (!b || SortsBefore(*a, *b, asc));
  } else if constexpr (std::is_same_v<Key, std::string>) {
    return (asc ? CompareText(a, b) : CompareText(b, a)) < 0;
  } else {
    return asc ? a < b : b < a;
  }
}

template <class List, class Selector>
auto PresentValues(const List& list, Selector selector) {
  auto values = Seq::Select(list, selector);
  if constexpr (IsOptional<Seq::Selected<List, Selector>>) {
    std::erase(values, std::nullopt);
    return Seq::Select(values, [](const auto& value) { return *value; });
  } else {
    return values;
  }
}

template <class List, class Selector>
std::set<Seq::Selected<List, Selector>> KeySet(const List& list, Selector selector) {
  const auto keys = Seq::Select(list, selector);
  return {keys.begin(), keys.end()};
}

}  // namespace detail

// Stable. Empty keys come last in both directions, and texts are in dictionary order.
template <class List, class Selector>
auto SortBy(const List& list, Selector selector, bool asc = true) {
  const auto elements = Seq::ToVector(list);
  const auto keys = Seq::Select(elements, selector);
  const auto positions = Seq::SortedPositions(Seq::Count(keys), [&](int a, int b) {
    return detail::SortsBefore<Seq::Selected<List, Selector>>(keys[a], keys[b], asc);
  });
  return Seq::Select(positions, [&](int position) { return elements[position]; });
}

template <class List, class Selector>
auto SortByDesc(const List& list, Selector selector) {
  return Extentions::SortBy(list, selector, false);
}

// The set operations give the first element for each key, in list order.
template <class List, class Selector>
auto DistinctBy(const List& source, Selector selector) {
  std::set<Seq::Selected<List, Selector>> seen;
  return Seq::Where(source, [&](const auto& element) { return seen.insert(std::invoke(selector, element)).second; });
}

template <class List, class Selector>
auto ExceptBy(const List& first, const List& second, Selector selector) {
  auto seen = detail::KeySet(second, selector);
  return Seq::Where(first, [&](const auto& element) { return seen.insert(std::invoke(selector, element)).second; });
}

template <class List, class Selector>
auto IntersectBy(const List& first, const List& second, Selector selector) {
  auto wanted = detail::KeySet(second, selector);
  return Seq::Where(first, [&](const auto& element) { return wanted.erase(std::invoke(selector, element)) > 0; });
}

// Pages count from 1.
template <class List>
auto Pagenation(const List& source, int page, int size) {
  return Seq::Slice(source, (std::max(page, 1) - 1) * size, size);
}

// Blocks of `size` elements, of which the last may be shorter.
template <class List>
auto BufferSlice(const List& source, int size) {
  std::vector<std::vector<Seq::Element<List>>> blocks;
  for (int start = 0; size > 0 && start < Seq::Count(source); start += size) {
    blocks.push_back(Seq::Slice(source, start, size));
  }
  return blocks;
}

// Without the null elements.
template <class List>
auto Compact(const List& source) {
  return Seq::Where(source, [](const auto& element) { return static_cast<bool>(element); });
}

// 1 to n.
inline std::vector<int> Times(int n) { return Seq::Range(1, n); }

// Skips empty optional values. An integer sum that leaves its type throws std::overflow_error.
template <class List, class Selector = std::identity>
auto SumSafe(const List& source, Selector selector = {}) {
  const auto values = detail::PresentValues(source, selector);
  Seq::Element<decltype(values)> sum{};
  for (const auto value : values) {
    if constexpr (std::is_integral_v<decltype(sum)>) {
      sum = CheckedAdd(sum, value);
    } else {
      sum += value;
    }
  }
  return sum;
}

// The average in the values' own type, so integers are truncated; 0 for no values.
template <class List, class Selector = std::identity>
auto AverateSafe(const List& source, Selector selector = {}) {
  const auto values = detail::PresentValues(source, selector);
  const auto sum = Extentions::SumSafe(values);
  return values.empty() ? sum : sum / Seq::Count(values);
}

template <class Map, class Key>
auto GetValueOrDefault(const Map& map, const Key& key, std::remove_cvref_t<decltype(map.at(key))> fallback = {}) {
  return map.contains(key) ? map.at(key) : fallback;
}

// The elements' texts, joined with ",".
template <class List>
std::string Inspect(const List& list) {
  return Join(",", Seq::Select(list, [](const auto& element) { return ToText(element); }));
}

}  // namespace olvane::Extentions
