#pragma once

#include "model/core/record.h"

namespace olvane {

// The rates of a raid fever: a daily window, or the boost that a guild member starts with an item (see `GuildRaid`).
struct RaidEventFeverBonus : Record<RaidEventFeverBonus> {
  NESTED_ENUM(KIND, Time = 1, Item = 2);

  int Kind = 0;
  // Only their times of day count. A window does not wrap over midnight.
  std::optional<DateTime> StartAtTime;
  std::optional<DateTime> EndAtTime;
  float PointUpRate = 0;
  float RpReduceRate = 0;  // the whole factor, where the others are added to 1
  float DamageUpRate = 0;
  float CriticalUpRate = 0;
  float SlimeWeightUpRate = 0;

  // The window that is open now; none while the player is in a guild battle.
  static Rec<RaidEventFeverBonus> GetTimeFever();
  static Rec<RaidEventFeverBonus> GetItemFever() { return First(&RaidEventFeverBonus::IsItem); }

  ENUM_COLUMN(Kind, KIND, Time, Item);
  // Today's window.
  std::optional<DateTime> StartAt() const;
  std::optional<DateTime> EndAt() const;
  float PointRate() const { return PointUpRate + 1; }
  float RaidSlimeWeightRate() const { return SlimeWeightUpRate + 1; }
  float DamageRate() const { return DamageUpRate + 1; }
  float CriticalRate() const { return CriticalUpRate + 1; }
};

}  // namespace olvane
