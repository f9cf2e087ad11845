/*
 * Maps the player's progress to `user_login_rewards` and finds the reward of the day reached among
 * the linked sheet's rows.
 */
#include "model/login/user_login_reward.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/login/login_reward.h"
#include "model/login/login_reward_item.h"

namespace olvane {

TABLE(UserLoginReward, "user_login_rewards",
      COLUMNS(Id, UserId, LoginRewardId, Counter, TotalCounter, CompletedAt, ExpiredAt, DeletedAt), LINK(User, UserId),
      LINK(LoginReward, LoginRewardId));

Rec<LoginRewardItem> UserLoginReward::CurrentLoginRewardItem() const {
  const auto sheet = LoginReward();
  if (!sheet) return nullptr;
  // On a sheet of 7 single-row days, `Counter` 3 picks day 3 and 0 picks day 7. Where several rows
  // match, the first is taken.
  return Seq::FirstOrNull(sheet->LoginRewardItems(),
                          [&](const auto& day) { return Counter == 0 ? day->IsLast() : day->Counter == Counter; });
}

}  // namespace olvane
