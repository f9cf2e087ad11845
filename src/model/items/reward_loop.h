#pragma once

#include <cstdint>

namespace olvane {

// The repeating end of a ladder of rewards: one at every `step` points past `start`, the last fixed reward.
// A step of 0 or less never pays.
struct RewardLoop {
  std::int64_t start = 0;
  std::int64_t step = 0;

  std::int64_t SinceLast(std::int64_t points) const { return step > 0 ? (points - start) % step : 0; }
  std::int64_t UntilNext(std::int64_t points) const { return step > 0 ? step - SinceLast(points) : 0; }
  std::int64_t LastGoal(std::int64_t points) const { return step > 0 ? points - SinceLast(points) : start; }
  bool PaysAt(std::int64_t points) const { return step > 0 && points > start && SinceLast(points) == 0; }
  bool HasPaidBy(std::int64_t points) const { return step > 0 && points >= start + step; }
};

}  // namespace olvane
