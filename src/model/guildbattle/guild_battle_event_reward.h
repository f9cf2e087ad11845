#pragma once

#include "model/core/record.h"

namespace olvane {

// What the special-rule event gives at a number of points.
struct GuildBattleEventReward : Record<GuildBattleEventReward> {
  int Point = 0;
  OptionalId ItemId;
  OptionalId TitleId;
  OptionalId TrophyId;
  OptionalId PositionId;
  std::optional<int> Amount;

  One<struct Title> Title;
  One<struct Trophy> Trophy;
  One<struct Position> Position;
};

}  // namespace olvane
