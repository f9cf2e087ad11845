#pragma once

#include "home/rewards/item_get_view.h"
#include "model/home/reward_slime.h"

namespace olvane {

struct RewardSlimeSetting {
  static constexpr char ANIME_REWARD_SLIME_BOX_OPEN[] = "RareSlimeBoxOpen";
  // The reward's effect id follows it.
  static constexpr char TEMPLATE_PATH_REWARD_SLIME_ITEM_GET_EFFECT[] =
      "HomeQuest/Enemy/RewardSlime/Effect/RewardSlimeItemGet";

  // In seconds. The first two count from the opening of the box; the last outlasts the effect's clip.
  static constexpr float HIDE_BOX_TIME = 1.6f;
  static constexpr float OPEN_BOX_FROM_ITEM_GET_EFFECT_INTERVAL_TIME = 1.2f;
  static constexpr float SHOW_ITEM_GET_EFFECT_TIME = 2.5f;
};

// Shows what was in a reward slime's box. It starts hidden.
class RewardSlimeEffectCtrl : public ItemGetView {
  COMPONENT(RewardSlimeEffectCtrl, ItemGetView);

 public:
  static Routine RewardBoxEffect(Host host, Ref<SceneObject> box);

  void Init(const ParamRewardSlimeReward& reward) { ShowItem(reward.Item(), reward.Amount); }
  void ShowItemGetEffect() { SetActive(true); }
  bool IsFinishEffect() const { return isFinishEffect; }

 private:
  void OnEffectEnd();

  bool isFinishEffect = false;
};

}  // namespace olvane
