/*
 * Brings out the reward slime when the player's record holds a token that has not yet been used
 * for one. The last token used is remembered for the run, so asking repeatedly is harmless.
 */
#include "model/home/reward_slime.h"

#include "base/per_run.h"
#include "model/core/table.h"
#include "model/home/user_reward_slime_mode.h"
#include "model/user/user.h"

namespace olvane {
namespace {

PerRun<std::optional<int>> appearedToken;

}  // namespace

RECORD(RewardSlime, COLUMNS(Id));
RECORD(ParamRewardSlimeReward, COLUMNS(ItemId), COUNTS(Amount), COLUMNS(EffectId), LINK(Item, ItemId));

Rec<RewardSlime> RewardSlime::Instance() {
  return Make([](RewardSlime& slime) { slime.Id = olvane::Slime::REWARD_SLIME_ID; });
}

Rec<RewardSlime> RewardSlime::ReCreateSlime() {
  const Rec<UserRewardSlimeMode> mode = User::Me()->UserRewardSlimeMode();
  // The battle is checked before the token is remembered, so a token that comes during a battle
  // can still bring its slime afterwards.
  if (!mode || !mode->Token || User::Me()->InBattle() || *appearedToken == mode->Token) return nullptr;
  *appearedToken = mode->Token;
  return Instance();
}

void RewardSlime::ResetAppearedRewardSlimeToken() { appearedToken->reset(); }

bool RewardSlime::BlocksTouchesOnLockon() const { return !User::Me()->InBattle(); }

}  // namespace olvane
