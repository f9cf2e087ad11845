#pragma once

#include <optional>

#include "model/core/record.h"
#include "model/items/ireward.h"

namespace olvane {

// What a capture event pays for medal points.
struct CaptureReward : Record<CaptureReward, IReward> {
  NESTED_ENUM(KIND, User = 1, Guild, UserLoop, GuildLoop);

  int Kind = 0;
  int Point = 0;  // the threshold; for a loop, the step between repeats
  std::optional<int> Amount;
  std::optional<int> Level;
  OptionalId PositionId;
  bool Extra = false;
  std::int64_t CaptureEventId = 0;

  One<struct Position> Position;
  One<struct CaptureEvent> CaptureEvent;

  ENUM_COLUMN(Kind, KIND, User, Guild, UserLoop, GuildLoop);
};

}  // namespace olvane
