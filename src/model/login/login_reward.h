#pragma once

#include <string>

#include "model/core/record.h"

namespace olvane {

// A sheet of login bonuses, which the server hands out a day at a time.
struct LoginReward : Record<LoginReward> {
  NESTED_ENUM(KIND, Normal = 1, Campaign, Anniversary, Comeback);

  std::string Label;
  bool Loop = false;  // it starts over after its last day
  std::int64_t PreLoginRewardId = 0;
  int Kind = 0;
  int ImageVersionNumber = 0;
  DateTime StartAt;
  DateTime EndAt;
  int SortOrder = 0;
  std::int64_t PresentReasonId = 0;

  Many<struct LoginRewardItem> LoginRewardItems;
  Many<struct LoginRewardDailyItem> LoginRewardDailyItems;

  ENUM_COLUMN(Kind, KIND, Normal, Campaign, Anniversary, Comeback);
};

}  // namespace olvane
