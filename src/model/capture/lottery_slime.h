#pragma once

#include <optional>

#include "model/core/record.h"
#include "model/home/my_slime.h"

namespace olvane {

// The slime that a capture event grants by a token. The server draws its reward once the token has been reported.
struct LotterySlime : Record<LotterySlime, MySlime> {
  static Rec<LotterySlime> Instance();
  // The slime, once for each token until the next reset; null without a token and during a guild battle.
  static Rec<LotterySlime> ReCreateSlime();
  static void ResetLotterySlimeToken();

  Rec<olvane::Slime> Slime() const override { return olvane::Slime::Find(Id); }
  SlimeDrop DropItem() const override { return {HOME_ITEM_TYPE::LOTTERY_ITEM, 0}; }
};

// What the server gives for a lottery slime.
struct ParamLotterySlimeReward : Record<ParamLotterySlimeReward> {
  int ItemId = 0;
  int Amount = 0;

  One<struct Item> Item;
};

}  // namespace olvane
