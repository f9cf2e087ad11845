#pragma once

#include <string>

#include "model/core/record.h"

namespace olvane {

// The kind of a drop on the field.
NAMED_ENUM(HOME_ITEM_TYPE, Unknown, NO_ITEM, AP, PENNY, GACHA_P, PREMIUM_TICKET, CAPTURE_P, SCOUT_P, REWARD_ITEM,
           RAID_RED_P, RAID_YELLOW_P, RAID_GREEN_P, RAID_BLUE_P, LOTTERY_ITEM);

// A kind of slime. The bases and factors are the server's: it sends what follows from them in `UserSlime`.
struct Slime : Record<Slime> {
  // The values of `SlimeGroupId`. The first three are the player's own kinds.
  enum class Group { Gachap = 1, Penny, Ap, Capture, Scout, Reward, RaidRed, RaidYellow, RaidGreen, RaidBlue };

  static constexpr int RARE_CAPTURE_SLIME_ID = 91;
  static constexpr int REWARD_SLIME_ID = 98;

  std::string Label;
  int ExpBase = 0;
  int ExpFactor = 0;
  int InitialPointCost = 0;
  int PointCostBase = 0;
  int PointCostFactor = 0;
  int InitialPennyCost = 0;
  int PennyCostBase = 0;
  int PennyCostFactor = 0;
  std::int64_t SlimeGroupId = 0;
  int MaxLevel = 0;
  int WeightBase = 0;
  int WeightFactor = 0;
  int GachapBase = 0;
  int GachapFactor = 0;
  int PennyBase = 0;
  int PennyFactor = 0;
  int ApBase = 0;
  int ApFactor = 0;
  int GachapRate = 0;
  int PennyRate = 0;
  int ApRate = 0;
  std::string FlavorText;

  bool IsIn(Group group) const { return SlimeGroupId == static_cast<int>(group); }
  // Draws the kind of one drop by the three rates; NO_ITEM when all are 0.
  HOME_ITEM_TYPE ChooseItemType() const;
};

}  // namespace olvane
