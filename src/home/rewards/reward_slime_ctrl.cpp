/*
 * Runs a reward slime's box from its appearance to the item found in it. AppearRewardBox places
 * the box and stores the user's token; RewardSlimeEffect then opens the box, shows the item and
 * ends in Reset, with or without a reward. HuntedTokens holds the token, which is cleared when
 * either the controller or the box is disabled.
 */
#include "home/rewards/reward_slime_ctrl.h"

#include "assets/resource_util.h"
#include "framework/debug.h"
#include "home/field/field_block.h"
#include "home/rewards/reward_slime_effect_ctrl.h"
#include "model/home/hunted_tokens.h"
#include "model/home/user_reward_slime_mode.h"
#include "model/user/user.h"
#include "net/data.h"

namespace olvane {

DEFINE_COMPONENT(RewardSlimeCtrl);
DEFINE_COMPONENT(RewardSlimeBox);

void RewardSlimeCtrl::AppearRewardBox(const Ref<SceneObject>& parent, Vec3 position) {
  const Template box = ResourceUtil::LoadTemplate("HomeQuest/Enemy/RewardSlime/Effect/RewardSlimeBox");
  if (!box) {
    Debug::LogError("RewardSlimeBox Does Not Exist!!");
    return Reset();
  }
  rewardSlimeBox = box.Instantiate(parent);
  rewardSlimeBox->SetLocalPosition(position);
  HuntedTokens::SetRewardSlime(User::Me()->UserRewardSlimeMode()->Token);
}

Routine RewardSlimeCtrl::RewardSlimeEffect(Rec<ParamRewardSlimeReward> reward) {
  const Template source =
      reward && reward->Item()
          ? ResourceUtil::LoadTemplate(
                fmt::format("{}{}", RewardSlimeSetting::TEMPLATE_PATH_REWARD_SLIME_ITEM_GET_EFFECT, reward->EffectId))
          : nullptr;
  // No reward, no item or no template for the effect id leaves source null, and the play goes
  // straight to Reset.
  if (source) {
    const auto effect = source.Instantiate<RewardSlimeEffectCtrl>(Object());
    effectObj = effect->Object();
    effect->Init(*reward);
    co_await itemGetEffect(effect);
  }
  Reset();
}

Routine RewardSlimeCtrl::itemGetEffect(Ref<RewardSlimeEffectCtrl> effect) {
  // Not awaited, so both run together: the box opens at 0, the item shows at 1.2, the box hides at
  // 1.6, and Reset follows at 3.7 seconds.
  RewardSlimeEffectCtrl::RewardBoxEffect(this, rewardSlimeBox);
  co_await Seconds(RewardSlimeSetting::OPEN_BOX_FROM_ITEM_GET_EFFECT_INTERVAL_TIME);
  // A later sending may have failed meanwhile, which resets all of this.
  if (effect) effect->ShowItemGetEffect();
  co_await Seconds(RewardSlimeSetting::SHOW_ITEM_GET_EFFECT_TIME);
}

// Ends the play that the reward slime's lock-on began, however it went.
void RewardSlimeCtrl::Reset() {
  FieldBlock::Lower();
  destroy();
}

void RewardSlimeCtrl::destroy() {
  HuntedTokens::SetRewardSlime(std::nullopt);
  if (rewardSlimeBox) rewardSlimeBox->Destroy();
  if (effectObj) effectObj->Destroy();
}

void RewardSlimeBox::OnDisable() { HuntedTokens::SetRewardSlime(std::nullopt); }

}  // namespace olvane
