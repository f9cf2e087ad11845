#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/numbers.h"

// List operations. None changes its input, and each list that they give is a new vector. A selector or predicate is a
// callable or a pointer to a member, which also works through a handle: Seq::OrderBy(cards, &UserCard::Level).
namespace olvane::Seq {

template <class List>
using Element = std::iter_value_t<decltype(std::begin(std::declval<const List&>()))>;
template <class List, class Selector>
using Selected = std::remove_cvref_t<std::invoke_result_t<Selector&, const Element<List>&>>;

template <class List>
std::vector<Element<List>> ToVector(const List& list) {
  std::vector<Element<List>> result;
  for (const auto& element : list) result.push_back(element);
  return result;
}

// The `count` integers from `start` on.
inline std::vector<int> Range(int start, int count) {
  std::vector<int> result;
  for (int i = 0; i < count; ++i) result.push_back(start + i);
  return result;
}

template <class List, class Predicate>
std::vector<Element<List>> Where(const List& list, Predicate predicate) {
  std::vector<Element<List>> result;
  for (const auto& element : list) {
    if (std::invoke(predicate, element)) result.push_back(element);
  }
  return result;
}

template <class List, class Selector>
std::vector<Selected<List, Selector>> Select(const List& list, Selector selector) {
  std::vector<Selected<List, Selector>> result;
  for (const auto& element : list) result.push_back(std::invoke(selector, element));
  return result;
}

// The selected lists, one after the other.
template <class List, class Selector>
auto SelectMany(const List& list, Selector selector) {
  std::vector<Element<Selected<List, Selector>>> result;
  for (const auto& element : list) {
    for (const auto& inner : std::invoke(selector, element)) result.push_back(inner);
  }
  return result;
}

// The position of the first match, or -1.
template <class List, class Predicate>
int FindIndex(const List& list, Predicate predicate) {
  int index = 0;
  for (const auto& element : list) {
    if (std::invoke(predicate, element)) return index;
    ++index;
  }
  return -1;
}

template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
  return Seq::FindIndex(list, [&](const auto& element) { return element == value; });
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return Seq::IndexOf(list, value) >= 0;
}

template <class List, class Predicate>
bool Any(const List& list, Predicate predicate) {
  return Seq::FindIndex(list, predicate) >= 0;
}

template <class List, class Predicate>
bool All(const List& list, Predicate predicate) {
  return !Seq::Any(list, [&](const auto& element) { return !std::invoke(predicate, element); });
}

template <class List>
int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

template <class List, class Predicate>
int Count(const List& list, Predicate predicate) {
  int count = 0;
  for (const auto& element : list) {
    if (std::invoke(predicate, element)) ++count;
  }
  return count;
}

// Adds in the selected type, in list order. A sum of integers stops at the end of its type's range, as figures from
// outside may add up past it.
template <class List, class Selector = std::identity>
Selected<List, Selector> Sum(const List& list, Selector selector = {}) {
  Selected<List, Selector> sum{};
  for (const auto& element : list) {
    if constexpr (std::integral<Selected<List, Selector>>) {
      sum = SaturatingAdd<Selected<List, Selector>>(sum, std::invoke(selector, element));
    } else {
      sum += std::invoke(selector, element);
    }
  }
  return sum;
}

// The "OrNull" forms give a default element when there is none: a null handle, 0 or an empty text.
template <class List>
Element<List> FirstOrNull(const List& list) {
  return std::begin(list) == std::end(list) ? Element<List>{} : *std::begin(list);
}

template <class List, class Predicate>
Element<List> FirstOrNull(const List& list, Predicate predicate) {
  for (const auto& element : list) {
    if (std::invoke(predicate, element)) return element;
  }
  return {};
}

template <class List>
Element<List> LastOrNull(const List& list) {
  return std::begin(list) == std::end(list) ? Element<List>{} : *std::prev(std::end(list));
}

template <class List, class Predicate>
Element<List> LastOrNull(const List& list, Predicate predicate) {
  return Seq::LastOrNull(Seq::Where(list, predicate));
}

template <class List>
Element<List> AtOrNull(const List& list, int index) {
  return index >= 0 && index < Seq::Count(list) ? *std::next(std::begin(list), index) : Element<List>{};
}

// First and Last throw std::out_of_range when there is no such element.
template <class List>
Element<List> First(const List& list) {
  if (std::begin(list) == std::end(list)) throw std::out_of_range("the list is empty");
  return *std::begin(list);
}

template <class List, class Predicate>
Element<List> First(const List& list, Predicate predicate) {
  for (const auto& element : list) {
    if (std::invoke(predicate, element)) return element;
  }
  throw std::out_of_range("no element matches");
}

template <class List>
Element<List> Last(const List& list) {
  if (std::begin(list) == std::end(list)) throw std::out_of_range("the list is empty");
  return *std::prev(std::end(list));
}

// The least or greatest selected value; none for an empty list.
template <class List, class Selector = std::identity>
std::optional<Selected<List, Selector>> Min(const List& list, Selector selector = {}) {
  const auto values = Seq::Select(list, selector);
  if (values.empty()) return std::nullopt;
  return *std::min_element(values.begin(), values.end());
}

template <class List, class Selector = std::identity>
std::optional<Selected<List, Selector>> Max(const List& list, Selector selector = {}) {
  const auto values = Seq::Select(list, selector);
  if (values.empty()) return std::nullopt;
  return *std::max_element(values.begin(), values.end());
}

// The first element with the least or greatest key; a default element for an empty list.
template <class List, class Selector>
Element<List> MinBy(const List& list, Selector selector) {
  const auto keys = Seq::Select(list, selector);
  return Seq::AtOrNull(list, static_cast<int>(std::min_element(keys.begin(), keys.end()) - keys.begin()));
}

template <class List, class Selector>
Element<List> MaxBy(const List& list, Selector selector) {
  const auto keys = Seq::Select(list, selector);
  return Seq::AtOrNull(list, static_cast<int>(std::max_element(keys.begin(), keys.end()) - keys.begin()));
}

// The positions 0 to count - 1, stably sorted. The one sort behind every ordering, so that it is compiled once.
std::vector<int> SortedPositions(int count, const std::function<bool(int, int)>& before);

// Stable: elements of which neither comes before the other keep their order.
template <class List, class Before>
std::vector<Element<List>> Sorted(const List& list, Before before) {
  const auto elements = Seq::ToVector(list);
  const auto positions =
      SortedPositions(Seq::Count(elements), [&](int a, int b) -> bool { return before(elements[a], elements[b]); });
  return Seq::Select(positions, [&](int position) { return elements[position]; });
}

// Stable in both directions, and each key is computed once. For several keys select a std::tuple, or order by the
// least significant key first.
template <class List, class Selector = std::identity>
std::vector<Element<List>> OrderBy(const List& list, Selector selector = {}, bool ascending = true) {
  const auto elements = Seq::ToVector(list);
  const auto keys = Seq::Select(elements, selector);
  const auto positions = SortedPositions(
      Seq::Count(keys), [&](int a, int b) -> bool { return ascending ? keys[a] < keys[b] : keys[b] < keys[a]; });
  return Seq::Select(positions, [&](int position) { return elements[position]; });
}

template <class List, class Selector = std::identity>
std::vector<Element<List>> OrderByDescending(const List& list, Selector selector = {}) {
  return Seq::OrderBy(list, selector, false);
}

template <class List>
std::vector<Element<List>> Reverse(const List& list) {
  auto result = Seq::ToVector(list);
  std::reverse(result.begin(), result.end());
  return result;
}

// At most `count` elements from position `start` on.
template <class List>
std::vector<Element<List>> Slice(const List& list, int start, int count) {
  std::vector<Element<List>> result;
  for (const auto& element : list) {
    if (Seq::Count(result) >= count) break;
    if (start-- <= 0) result.push_back(element);
  }
  return result;
}

template <class List>
std::vector<Element<List>> Take(const List& list, int count) {
  return Seq::Slice(list, 0, count);
}

template <class List>
std::vector<Element<List>> Skip(const List& list, int count) {
  return Seq::Slice(list, count, Seq::Count(list));
}

template <class List, class... Lists>
std::vector<Element<List>> Concat(const List& first, const Lists&... rest) {
  auto result = Seq::ToVector(first);
  (result.insert(result.end(), std::begin(rest), std::end(rest)), ...);
  return result;
}

// Numbers and texts, which these operations look up in a tree: a list from outside may be long.
template <class T>
concept Keyable = std::integral<T> || std::is_enum_v<T> || std::same_as<T, std::string>;

// The set operations keep the first of equal elements, in list order. Of anything but numbers and texts they need only
// ==, and are quadratic; for long lists of records use the keyed forms in framework/collections.h.
template <class List>
std::vector<Element<List>> Distinct(const List& list) {
  std::vector<Element<List>> result;
  if constexpr (Keyable<Element<List>>) {
    std::set<Element<List>> seen;
    for (const auto& element : list) {
      if (seen.insert(element).second) result.push_back(element);
    }
  } else {
    for (const auto& element : list) {
      if (!Seq::Contains(result, element)) result.push_back(element);
    }
  }
  return result;
}

template <class List, class Other>
std::vector<Element<List>> Union(const List& first, const Other& second) {
  return Seq::Distinct(Seq::Concat(first, second));
}

template <class List, class Other>
std::vector<Element<List>> Except(const List& first, const Other& second) {
  return Seq::Distinct(Seq::Where(first, [&](const auto& element) { return !Seq::Contains(second, element); }));
}

template <class List, class Other>
std::vector<Element<List>> Intersect(const List& first, const Other& second) {
  return Seq::Distinct(Seq::Where(first, [&](const auto& element) { return Seq::Contains(second, element); }));
}

template <class KeyType, class T>
struct Group {
  KeyType Key;
  std::vector<T> Items;
};

// Groups in the order in which their keys first occur.
template <class List, class Selector>
auto GroupBy(const List& list, Selector selector) {
  using Key = Selected<List, Selector>;
  std::vector<Group<Key, Element<List>>> groups;
  // Where each key's group is, for keys that are numbers or texts.
  [[maybe_unused]] std::conditional_t<Keyable<Key>, std::map<Key, std::size_t>, int> places{};
  for (const auto& element : list) {
    const Key key = std::invoke(selector, element);
    int index = -1;
    if constexpr (Keyable<Key>) {
      const auto [place, isNew] = places.try_emplace(key, groups.size());
      if (!isNew) index = static_cast<int>(place->second);
    } else {
      index = Seq::FindIndex(groups, [&](const auto& group) { return group.Key == key; });
    }
    if (index < 0) {
      groups.push_back({key, {element}});
    } else {
      groups[index].Items.push_back(element);
    }
  }
  return groups;
}

}  // namespace olvane::Seq
