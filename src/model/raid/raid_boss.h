#pragma once

#include "model/core/record.h"
#include "model/items/ireward.h"

namespace olvane {

// A boss that can be summoned in a raid event.
struct RaidBoss : Record<RaidBoss> {
  NESTED_ENUM(KIND, Normal = 1, Rare = 2);
  NESTED_ENUM(RARITY, N = 1, R = 2, Sr = 3, Ur = 4, Lg = 5);

  std::int64_t RaidEventId = 0;
  std::string Label;
  int Kind = 0;
  int Rarity = 0;
  std::optional<DateTime> AppearFrom;
  std::optional<DateTime> AppearTo;
  int HpUpBase = 0;
  float HpUpFactor = 0;
  int RateUpWeight = 0;
  int VersionNumber = 0;     // of its pictures
  std::string ImageDirName;  // when empty, the id names the folder
  std::string AppearedFlavor;
  std::string DefeatedFlavor;

  One<struct RaidEvent> RaidEvent;
  Many<struct RaidBossCountReward> RaidBossCountRewards;

  // The first of the whole table, whatever its event.
  static Rec<RaidBoss> GetRareBoss() { return First(&RaidBoss::IsRare); }
  static std::string RarityDisplayName(int rarity);

  ENUM_COLUMN(Kind, KIND, Normal, Rare);
  ENUM_COLUMN(Rarity, RARITY, N, R, Sr, Ur, Lg);
  // The flavour texts with real line breaks.
  std::string AppearedFlavorReplace() const;
  std::string DefeatedFlavorReplace() const;
};

// A reward for defeating a boss a number of times. The server sends no table of these.
struct RaidBossCountReward : Record<RaidBossCountReward, IReward> {
  NESTED_ENUM(KIND, Once = 1, Loop = 2);

  std::int64_t RaidBossId = 0;
  int Kind = 0;
  int Point = 0;
  int Amount = 0;

  One<struct RaidBoss> RaidBoss;

  ENUM_COLUMN(Kind, KIND, Once, Loop);
};

}  // namespace olvane
