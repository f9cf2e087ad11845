#pragma once

#include <optional>

#include "model/items/ireward.h"

namespace olvane {

// An extra reward that an anniversary sheet gives every day.
struct LoginRewardDailyItem : Record<LoginRewardDailyItem, IReward> {
  OptionalId LoginRewardId;
  std::optional<int> Amount;

  One<struct LoginReward> LoginReward;
};

}  // namespace olvane
