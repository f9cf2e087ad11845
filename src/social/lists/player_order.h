#pragma once

#include <algorithm>

#include "base/rec.h"

namespace olvane {

// Orders a list of players by a key, either way. Players of equal keys keep their ids ascending both ways, so a list
// reads the same each time it is sorted.
template <class T, class Key>
void SortByThenId(RecList<T>& list, bool descending, Key key) {
  std::ranges::stable_sort(list, [&](const Rec<T>& a, const Rec<T>& b) {
    const auto left = key(*a);
    const auto right = key(*b);
    if (left != right) return descending ? right < left : left < right;
    return a->Id < b->Id;
  });
}

}  // namespace olvane
