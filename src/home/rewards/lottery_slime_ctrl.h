#pragma once

#include "home/rewards/item_get_view.h"
#include "model/capture/lottery_slime.h"

namespace olvane {

class Data;

// On the home page: keeps the token of a defeated lottery slime for the next sending, and shows what the server drew.
class LotterySlimeCtrl : public Component {
  COMPONENT(LotterySlimeCtrl, Component);

 public:
  static constexpr char PARAM_LOTTERY_SLIME_REWARD_KEY[] = "lottery_slime_reward";

  void SetHuntedToken();
  // Does nothing for an answer without a reward.
  void LotterySlimeEffect(const Data& answer);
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
