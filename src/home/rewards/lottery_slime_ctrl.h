#pragma once

#include "home/rewards/item_get_view.h"
#include "model/capture/lottery_slime.h"

namespace olvane {

// On the home page: keeps the token of a defeated lottery slime for the next sending, and shows what the server drew.
class LotterySlimeCtrl : public Component {
  COMPONENT(LotterySlimeCtrl, Component);

 public:
  void SetHuntedToken();
  // Does nothing without a reward.
  void LotterySlimeEffect(const Rec<ParamLotterySlimeReward>& reward);
  void Reset();

 private:
  void OnDisable() override { Reset(); }
};

// Shows a lottery slime's item until the player touches the screen.
class LotterySlimeEffectCtrl : public ItemGetView {
  COMPONENT(LotterySlimeEffectCtrl, ItemGetView);

 public:
  void Init(const ParamLotterySlimeReward& reward);

 private:
  Routine VanishAtTouch();
};

}  // namespace olvane
