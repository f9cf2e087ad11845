#pragma once

#include <optional>

#include "model/core/record.h"

namespace olvane {

struct LoginRewardItem;

// The player's progress on one sheet. The home answer also lists the rows that this login has advanced.
struct UserLoginReward : Record<UserLoginReward> {
  OptionalId UserId;
  OptionalId LoginRewardId;
  int Counter = 0;  // the day reached; 0 stands for the last
  int TotalCounter = 0;
  std::optional<DateTime> CompletedAt;
  std::optional<DateTime> ExpiredAt;
  std::optional<DateTime> DeletedAt;

  One<struct User> User;
  One<struct LoginReward> LoginReward;

  // The reward of the day reached; null when the sheet or the day is unknown.
  Rec<LoginRewardItem> CurrentLoginRewardItem() const;
};

}  // namespace olvane
