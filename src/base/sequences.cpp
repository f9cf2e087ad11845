/*
 * Sorts positions by a caller's comparison of positions; `std::cref` spares copying that
 * `std::function`.
 */
#include "base/sequences.h"

namespace olvane::Seq {

std::vector<int> SortedPositions(int count, const std::function<bool(int, int)>& before) {
  std::vector<int> positions = Range(0, count);
  std::ranges::stable_sort(positions, std::cref(before));
  return positions;
}

}  // namespace olvane::Seq
