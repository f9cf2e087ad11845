#pragma once

#include "engine/scene/component.h"
#include "model/home/reward_slime.h"

namespace olvane {

class Data;
class RewardSlimeEffectCtrl;

// On the home page: the box that a reward slime leaves, and the item that the server then finds in it. The lock-on
// has raised the touch block, and every road through here lowers it again.
class RewardSlimeCtrl : public Component {
  COMPONENT(RewardSlimeCtrl, Component);

 public:
  // Also makes the next sending of gains carry the player's token.
  void AppearRewardBox(const Ref<SceneObject>& parent, Vec3 position);
  Routine RewardSlimeEffect(Rec<ParamRewardSlimeReward> reward);
  void Reset();

 private:
  void OnDisable() override { destroy(); }
  Routine itemGetEffect(Ref<RewardSlimeEffectCtrl> effect);
  void destroy();

  Ref<SceneObject> rewardSlimeBox;
  Ref<SceneObject> effectObj;
};

// The box on the field. The token is reported only while it stands there.
class RewardSlimeBox : public Component {
  COMPONENT(RewardSlimeBox, Component);

  void OnDisable() override;
};

}  // namespace olvane
