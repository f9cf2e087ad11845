/*
 * Turns the weight of a dragon in a group into the percentage with which it is met at a given
 * time. The caller passes in the sum of the guerrilla rates, which is taken off 100 before the
 * weights share the rest.
 */
#include "model/dragon/dragon_battle_encount_pattern.h"

#include <cmath>

#include "base/numbers.h"
#include "base/sequences.h"
#include "model/core/table.h"
#include "model/dragon/dragon.h"

namespace olvane {

TABLE(DragonBattleEncountPatternGroup, "dragon_battle_encount_pattern_groups", COLUMNS(Id, Mp, Priority, Label),
      LINK_BY(DragonBattleEncountPatterns, DragonBattleEncountPatternGroupId));

TABLE(DragonBattleEncountPattern, "dragon_battle_encount_patterns",
      COLUMNS(Id, DragonBattleEncountPatternGroupId, DragonBattleMapId, DragonId, Weight, Pickup),
      LINK(DragonBattleEncountPatternGroup, DragonBattleEncountPatternGroupId),
      LINK(DragonBattleMap, DragonBattleMapId), LINK(Dragon, DragonId));

bool DragonBattleEncountPatternGroup::IsExistsHighCostSr() const {
  return Seq::Any(DragonBattleEncountPatterns(),
                  [](const auto& pattern) { return pattern->Dragon.Any() && pattern->Dragon()->IsHighCostSr(); });
}

int DragonBattleEncountPattern::GetActualRate(DateTime currentTime, int guerrillaRateSum) const {
  const auto group = DragonBattleEncountPatternGroup();
  if (!group) return 0;

  // A double, so that the division below keeps its fraction; with integers a share under one would
  // become 0.
  double weightSum = 0;
  for (const auto& pattern : group->DragonBattleEncountPatterns()) {
    if (pattern->Dragon.Any() && EventTerm::InTerm(*pattern->Dragon(), currentTime)) weightSum += pattern->Weight;
  }
  // No dragon of the group is in term, or their weights are zero, and the division would have no
  // valid divisor.
  if (weightSum == 0) return 0;
  // With weights 30 and 10 in term and a guerrilla sum of 20, the first gets 80 * 0.75 = 60. Rows
  // are rounded separately, so three equal weights give 33 each and sum to 99.
  return TruncateToInt(std::round((100 - guerrillaRateSum) * (Weight / weightSum)));
}

}  // namespace olvane
