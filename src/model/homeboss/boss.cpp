/*
 * Binds the home boss tables and looks up the attack rate for a length of chain. Rewards name
 * their boss by BossId, and the boss gathers them through the same column.
 */
#include "model/homeboss/boss.h"

#include <algorithm>

#include "model/core/table.h"

namespace olvane {

TABLE(Boss, "bosses",
      COLUMNS(Id, BeastId, Label, BossGroupId, HpBase, HpFactor, PointBase, PointFactor, ExpBase, ExpFactor, PennyBase,
              PennyFactor, DropRateBase, DropRateFactor, EncounterWeight, BreakRate, MaxLevel, PointCost, PennyCost,
              Defence, CombatMin, VersionNumber, EvolLevel),
      MOMENTS(StartAt, EndAt), LINK(Beast, BeastId), LINK_BY(BossRewards, BossId));

TABLE(BossReward, "boss_rewards", COLUMNS(Id, BossId, BossLevelFrom, BossLevelTo, Kind, CardId, BeastId, ItemId),
      COUNTS(Amount), COLUMNS(Level, Weight, Rarity), LINK(Boss, BossId), LINK(Item, ItemId), LINK(Card, CardId),
      LINK(Beast, BeastId));

TABLE(BossChainAttackFactor, "boss_chain_attack_factors", COLUMNS(Id, Chain, AttackRate));

TABLE(NewBoss, "new_bosses",
      COLUMNS(Id, BeastId, Hp, BarrierHp, AssaultAtk, AssaultDfn, MagicAtk, MagicDfn, EnemyLabel),
      LINK(Beast, BeastId));

float BossChainAttackFactor::AttackRateByChain(int chain) {
  // The row count serves as the longest chain, which holds only while the chains run from 1
  // without a gap. With 10 rows, a chain of 14 is read as 10. A chain of 0, or an empty table,
  // matches no row and gives 0.
  const int counted = std::min(chain, Models().Count());
  const auto factor = First([counted](const BossChainAttackFactor& each) { return each.Chain == counted; });
  return factor ? factor->AttackRate : 0;
}

}  // namespace olvane
