#pragma once

#include "model/core/record.h"
#include "model/items/ireward.h"

namespace olvane {

// The home boss has given way to the dragon battle. Its tables still arrive, but no screen reads them.

// A home boss.
struct Boss : Record<Boss> {
  std::int64_t BeastId = 0;
  std::string Label;
  std::int64_t BossGroupId = 0;
  int HpBase = 0;
  int HpFactor = 0;
  int PointBase = 0;
  int PointFactor = 0;
  int ExpBase = 0;
  int ExpFactor = 0;
  int PennyBase = 0;
  int PennyFactor = 0;
  int DropRateBase = 0;
  int DropRateFactor = 0;
  int EncounterWeight = 0;
  int BreakRate = 0;
  int MaxLevel = 0;
  int PointCost = 0;
  int PennyCost = 0;
  std::optional<int> Defence;
  int CombatMin = 0;
  int VersionNumber = 0;
  int EvolLevel = 0;  // from here on its second picture is used
  std::optional<DateTime> StartAt;
  std::optional<DateTime> EndAt;

  One<struct Beast> Beast;
  Many<struct BossReward> BossRewards;
};

// What a home boss gives within a range of levels.
struct BossReward : Record<BossReward, IReward> {
  NESTED_ENUM(KIND, Normal = 1, Drop = 2);

  std::int64_t BossId = 0;
  int BossLevelFrom = 0;
  int BossLevelTo = 0;
  int Kind = 0;
  int Amount = 0;
  std::optional<int> Level;
  int Weight = 0;
  int Rarity = 0;

  One<struct Boss> Boss;

  ENUM_COLUMN(Kind, KIND, Normal, Drop);
};

// The attack rate at one length of chain. The table holds the chains from 1 on.
struct BossChainAttackFactor : Record<BossChainAttackFactor> {
  int Chain = 0;
  float AttackRate = 0;

  // A chain beyond the table counts as its longest; one that it lacks gives 0.
  static float AttackRateByChain(int chain);
};

// A home boss of the second kind, with a barrier.
struct NewBoss : Record<NewBoss> {
  std::int64_t BeastId = 0;
  int Hp = 0;
  int BarrierHp = 0;
  int AssaultAtk = 0;
  int AssaultDfn = 0;
  int MagicAtk = 0;
  int MagicDfn = 0;
  std::string EnemyLabel;

  One<struct Beast> Beast;
};

}  // namespace olvane
