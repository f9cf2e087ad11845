#pragma once

#include "model/core/record.h"

namespace olvane {

// The dragons that can be met while a schedule governs an area, and the price of a chase there.
struct DragonBattleEncountPatternGroup : Record<DragonBattleEncountPatternGroup> {
  int Mp = 0;
  int Priority = 0;  // among overlapping schedules the smaller number wins
  std::string Label;

  Many<struct DragonBattleEncountPattern> DragonBattleEncountPatterns;

  // Dragons out of term count too.
  bool IsExistsHighCostSr() const;
};

// One dragon of a group.
struct DragonBattleEncountPattern : Record<DragonBattleEncountPattern> {
  std::int64_t DragonBattleEncountPatternGroupId = 0;
  std::int64_t DragonBattleMapId = 0;
  std::int64_t DragonId = 0;
  int Weight = 0;
  bool Pickup = false;  // featured on the area's button

  One<struct DragonBattleEncountPatternGroup> DragonBattleEncountPatternGroup;
  One<struct DragonBattleMap> DragonBattleMap;
  One<struct Dragon> Dragon;

  // The chance in whole percent: the group's dragons in term share what the guerrilla appearances leave.
  int GetActualRate(DateTime currentTime, int guerrillaRateSum) const;
};

}  // namespace olvane
