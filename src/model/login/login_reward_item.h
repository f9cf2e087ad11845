#pragma once

#include <optional>

#include "model/items/ireward.h"

namespace olvane {

// The reward of one day of a sheet.
struct LoginRewardItem : Record<LoginRewardItem, IReward> {
  OptionalId LoginRewardId;
  int Counter = 0;  // the day, from 1
  std::optional<int> Amount;
  std::optional<int> Level;
  OptionalId MilestoneLoginRewardItemId;

  One<struct LoginReward> LoginReward;
  One<LoginRewardItem> NextMilestoneLoginRewardItem;

  // The last day of a cycle. The cycle's length is the sheet's number of rows, not of days.
  bool IsLast() const;
  // The sheet's number of days.
  int TotalCount() const;
  Rec<LoginRewardItem> NextLoginRewardItem(bool isLoop) const;
  bool IsMilestoneLoginRewardItem() const;

 private:
  RecList<LoginRewardItem> SheetRows() const;
};

}  // namespace olvane
