#pragma once

#include <optional>

#include "model/core/record.h"

namespace olvane {

// The player's state in the running capture event.
struct UserCapture : Record<UserCapture> {
  // From one rare slime to the next.
  static constexpr int RARE_APPEAR_HOURS = 6;

  std::optional<DateTime> FeverAt;
  std::optional<DateTime> FeverTo;
  int Combo = 0;                         // the guild's, in the fever
  std::optional<DateTime> FirstComboAt;  // a new value marks a new fever
  OptionalId LastComboUserId;
  float PointScale = 0;
  bool IsMaxScale = false;
  std::optional<int> RareToken;  // set while a rare slime may appear
  float AppearLotteryRateTimes = 0;
  bool IsMaxAppearLotteryRate = false;
  int RestLotteryCount = 0;         // still to appear today
  std::optional<int> LotteryToken;  // set while a lottery slime may appear
  OptionalId EventId;
  OptionalId UserId;
  int Point = 0;
  int SlimeCount = 0;
  int CheckedPoint = 0;
  std::optional<DateTime> LastRareCapturedAt;
  std::optional<int> TotalLotteryCount;
  std::optional<DateTime> LastLotteryCountResetAt;

  One<struct User> User;

  // With the points that the home field has not sent yet.
  int CapturePoint() const;
  // Past the one-time rewards, both give the repeating one. Null without a running event.
  Rec<struct CaptureReward> PrevCaptureReward() const;
  Rec<CaptureReward> NextCaptureReward() const;

  bool IsFever() const;
  float ActualPointScale() const { return IsFever() ? PointScale : 1.0f; }
  bool IsRestLotteryCount() const { return RestLotteryCount > 0; }
  // Put off until after a guild battle. None while a rare slime is already due, or when the event ends first.
  std::optional<DateTime> NextRareCaptureAt() const;
};

}  // namespace olvane
