#pragma once

#include <map>

#include "model/core/record.h"
#include "model/items/ireward.h"

namespace olvane {

// The stamp variant of a draw: a card that pays rewards at some of its steps.
struct GachaStampParam : Record<GachaStampParam> {
  struct StampReward : Record<StampReward, IReward> {
    int Rank = 0;
    int Step = 0;
    int Amount = 0;

    Rec<olvane::Item> ItemData() const;
  };

  int CurrentStep = 0;  // reached with this draw
  RecList<StampReward> Rewards;

  // The card in a draw's answer, or null.
  static Rec<GachaStampParam> StampGachaData(const Data& answer);

  Rec<StampReward> CurrentGetReward() const;
  // Those of the earlier steps, in order.
  RecList<StampReward> ReceivedRewards() const;

  void OnFilled() override;

 private:
  std::map<int, Rec<StampReward>> rewardsByStep;
};

}  // namespace olvane
