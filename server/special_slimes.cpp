/*
 * Settles the slime kills and tokens that one request carries for its player. A reward token is
 * redeemed before the new kills are counted, so one granted here can only be paid by a later
 * request.
 */
#include "server/special_slimes.h"

#include "server/rewards.h"

namespace olvane::server {
namespace {

constexpr int kSlimesPerRewardSlime = 40;
constexpr int kHighestToken = 1'000'000;

// A token pays once: it is taken from the row that granted it.
void Redeem(World& world, Id userId, Value& granted, std::int64_t sent, Value& reward) {
  // A token that does not match stays in its row and can still be redeemed later.
  if (granted.IsNull() || granted.Int() != sent) return;
  granted = nullptr;
  const Row& prize = world.PickWeighted(world["special_slime_prizes"].All(), "weight");
  Grant(world, userId, prize);
  reward = prize.Only({"item_id", "amount", "effect_id"});
}

}  // namespace

void SettleSpecialSlimes(World& world, const Request& request, Row& answer) {
  for (Row& mode : world["user_reward_slime_modes"].Where({{"user_id", request.userId}})) {
    if (request.Has("reward_slime_token")) {
      Redeem(world, request.userId, mode["token"], request.Int("reward_slime_token"), answer["reward_slime_reward"]);
    }
    mode["_hunted"] += request.Int("slime_p");
    // While a token is unpaid the count goes on but grants no second one. The grant drops any
    // surplus: 45 becomes 0.
    if (mode["token"].IsNull() && mode["_hunted"].Int() >= kSlimesPerRewardSlime) {
      mode["token"] = world.Random(1, kHighestToken);
      mode["_hunted"] = 0;
    }
  }
  if (!request.Has("lottery_slime_token")) return;
  for (Row& capture : world["user_captures"].Where({{"user_id", request.userId}})) {
    Redeem(world, request.userId, capture["lottery_token"], request.Int("lottery_slime_token"),
           answer["lottery_slime_reward"]);
  }
}

}  // namespace olvane::server
