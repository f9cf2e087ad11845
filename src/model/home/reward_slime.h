#pragma once

#include <optional>

#include "model/home/my_slime.h"

namespace olvane {

// The slime that the server grants by a token. It leaves a treasure box, whose item comes with the next answer.
struct RewardSlime : Record<RewardSlime, MySlime> {
  static Rec<RewardSlime> Instance();
  // The slime, once for each token until the next reset; null without a token and during a guild battle.
  static Rec<RewardSlime> ReCreateSlime();
  static void ResetAppearedRewardSlimeToken();

  Rec<olvane::Slime> Slime() const override { return olvane::Slime::Find(Id); }
  SlimeDrop DropItem() const override { return {HOME_ITEM_TYPE::REWARD_ITEM, 0}; }
  bool BlocksTouchesOnLockon() const override;
};

// What the server gives for a reward slime.
struct ParamRewardSlimeReward : Record<ParamRewardSlimeReward> {
  std::int64_t ItemId = 0;
  int Amount = 0;
  int EffectId = 0;

  One<struct Item> Item;
};

}  // namespace olvane
