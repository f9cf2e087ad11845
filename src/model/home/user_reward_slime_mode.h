#pragma once

#include <optional>

#include "model/core/record.h"

namespace olvane {

// The player's right to a reward slime.
struct UserRewardSlimeMode : Record<UserRewardSlimeMode> {
  std::int64_t UserId = 0;
  std::optional<int> Token;  // while it has a value, one reward slime may be on the field

  One<struct User> User;
};

}  // namespace olvane
