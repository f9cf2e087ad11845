#pragma once

#include "model/core/record.h"
#include "model/dragon/dragon_battle_enums.h"

namespace olvane {

// The one row of numbers that tune the battle against a chased dragon. Rates are in percent.
struct DragonBattleSetting : Record<DragonBattleSetting> {
  std::string Initial;          // the initialisation vector with which the result is encrypted
  int ActiveUnitedMinutes = 0;  // how long after their last battle another player counts as united
  int ChaseLimitMinutes = 0;
  bool DragonBattleActive = false;

  int AttackPowerLevel2BaseRate = 0;
  int AttackPowerLevel2AddRate = 0;
  int AttackPowerLevel3BaseRate = 0;
  int AttackPowerLevel3AddRate = 0;
  int AttackChanceLotABaseRate = 0;
  int AttackChanceLotATapAddRate = 0;
  int AttackChanceLotATurnSubRate = 0;
  int AttackChanceLotBBaseRate = 0;
  int AttackChanceLotBTapAddRate = 0;

  int OrbPowerBase = 0;
  float OrbPowerFactor = 0;
  float ChainDamageFactor = 0;
  float PowerLevel2DamageFactor = 0;
  float PowerLevel3DamageFactor = 0;
  float MissDamageFactor = 0;
  float FriendBonus0DamageFactor = 0;
  float FriendBonus1DamageFactor = 0;
  float FriendBonus2DamageFactor = 0;
  float FriendBonus3DamageFactor = 0;

  // How often the dragon attacks in each colour, and the player's chance to survive it.
  int DragonAttackBlueWeight = 0;
  int DragonAttackYellowWeight = 0;
  int DragonAttackRedWeight = 0;
  int DragonAttackBlueContinueRate = 0;
  int DragonAttackYellowContinueRate = 0;
  int DragonAttackRedContinueRate = 0;

  // Null until the table has arrived.
  static Rec<DragonBattleSetting> Instance() { return First(); }
  float GetTrueTargetDamageFactorData(TargetStateKind targetKind) const;
  float GetPowerLevelDamageFactorData(PowerLevel attackPowerLevel) const;
  float GetBonusDamageFactorData(int unitedMemberCount) const;
};

}  // namespace olvane
