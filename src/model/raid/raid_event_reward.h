#pragma once

#include "model/items/ireward.h"

namespace olvane {

// A rung of a raid event's reward ladders. Each fixed kind has a loop kind that repeats past its highest rung.
struct RaidEventReward : Record<RaidEventReward, IReward> {
  // The score kinds count defeated bosses, the others contribution points.
  NESTED_ENUM(KIND, User = 1, Guild = 2, UserLoop = 3, GuildLoop = 4, UserScore = 5, UserScoreLoop = 6);

  int Kind = 0;
  int Point = 0;  // the threshold; for a loop kind, the step
  std::optional<int> Amount;
  std::optional<int> Level;
  OptionalId PositionId;
  std::int64_t RaidEventId = 0;

  One<struct Position> Position;
  One<struct RaidEvent> RaidEvent;

  // These give 0 for a kind without such a partner.
  static KIND GetLoopKind(KIND onceKind);
  static KIND GetOnceKind(KIND loopKind);

  ENUM_COLUMN(Kind, KIND, User, Guild, UserLoop, GuildLoop, UserScore, UserScoreLoop);
  bool IsLoop() const { return IsUserLoop() || IsGuildLoop() || IsUserScoreLoop(); }
};

}  // namespace olvane
