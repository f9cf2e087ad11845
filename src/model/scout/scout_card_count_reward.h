#pragma once

#include "model/scout/iscout_reward_item.h"

namespace olvane {

struct ScoutCard;

// A reward for scouting one orb a number of times.
struct ScoutCardCountReward : Record<ScoutCardCountReward, IScoutRewardItem> {
  NESTED_ENUM(KIND, Once = 1, Loop = 2);

  std::int64_t ScoutCardId = 0;

  // Empty for a null orb.
  static RecList<ScoutCardCountReward> FindByScoutCard(const Rec<ScoutCard>& scoutCard);

  ENUM_COLUMN(Kind, KIND, Once, Loop);
};

}  // namespace olvane
