/*
 * Maps sheets to `login_rewards` and links the day rewards and daily extras that refer to them by
 * `LoginRewardId`.
 */
#include "model/login/login_reward.h"

#include "model/core/table.h"

namespace olvane {

TABLE(LoginReward, "login_rewards",
      COLUMNS(Id, Label, Loop, PreLoginRewardId, Kind, ImageVersionNumber, StartAt, EndAt, SortOrder, PresentReasonId),
      LINK_BY(LoginRewardItems, LoginRewardId), LINK_BY(LoginRewardDailyItems, LoginRewardId));

}  // namespace olvane
