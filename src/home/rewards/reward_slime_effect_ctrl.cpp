/*
 * Plays the opening of the box and hides it 1.6 seconds later; the box is checked again after the
 * wait because it may be destroyed meanwhile.
 */
#include "home/rewards/reward_slime_effect_ctrl.h"

#include "engine/animation/animator.h"

namespace olvane {

DEFINE_COMPONENT(RewardSlimeEffectCtrl, ACTIONS(OnEffectEnd));

Routine RewardSlimeEffectCtrl::RewardBoxEffect(Host host, Ref<SceneObject> box) {
  if (box) box->Get<Animator>()->Play(RewardSlimeSetting::ANIME_REWARD_SLIME_BOX_OPEN);
  co_await Seconds(RewardSlimeSetting::HIDE_BOX_TIME);
  if (box) box->SetActive(false);
}

void RewardSlimeEffectCtrl::OnEffectEnd() {
  SetActive(false);
  isFinishEffect = true;
}

}  // namespace olvane
