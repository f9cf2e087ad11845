#pragma once

#include "model/scout/iscout_reward_item.h"

namespace olvane {

// A reward for the points of a scout event. Only the player's kinds are ever shown.
struct ScoutReward : Record<ScoutReward, IScoutRewardItem> {
  NESTED_ENUM(KIND, User = 1, Guild = 2, UserLoop = 3, GuildLoop = 4);

  OptionalId PositionId;
  bool Extra = false;
  std::int64_t ScoutEventId = 0;

  One<struct Position> Position;
  One<struct ScoutEvent> ScoutEvent;

  // The rewards of the running event; none while no event runs.
  static std::optional<RecList<ScoutReward>> Current();

  ENUM_COLUMN(Kind, KIND, User, Guild, UserLoop, GuildLoop);
  ICON_KIND IconKind() const override;
  std::string Label() const override;
};

}  // namespace olvane
