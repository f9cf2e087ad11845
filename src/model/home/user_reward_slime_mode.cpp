/*
 * Binds the reward slime right to its table and to its player through UserId.
 */
#include "model/home/user_reward_slime_mode.h"

#include "model/core/table.h"

namespace olvane {

TABLE(UserRewardSlimeMode, "user_reward_slime_modes", COLUMNS(Id, UserId, Token), LINK(User, UserId));

}  // namespace olvane
