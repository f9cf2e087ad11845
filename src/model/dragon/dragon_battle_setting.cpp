/*
 * Holds the column list of the battle's tuning row and picks from that row the damage factor for a
 * target result, a power level or a number of united players. The factors are returned as they
 * stand; combining them is left to the caller.
 */
#include "model/dragon/dragon_battle_setting.h"

#include "model/core/table.h"

namespace olvane {

TABLE(DragonBattleSetting, "dragon_battle_settings",
      COLUMNS(Id, Initial, ActiveUnitedMinutes, ChaseLimitMinutes, DragonBattleActive, AttackPowerLevel2BaseRate,
              AttackPowerLevel2AddRate, AttackPowerLevel3BaseRate, AttackPowerLevel3AddRate, AttackChanceLotABaseRate,
              AttackChanceLotATapAddRate, AttackChanceLotATurnSubRate, AttackChanceLotBBaseRate,
              AttackChanceLotBTapAddRate, OrbPowerBase, OrbPowerFactor, ChainDamageFactor, PowerLevel2DamageFactor,
              PowerLevel3DamageFactor, MissDamageFactor, FriendBonus0DamageFactor, FriendBonus1DamageFactor,
              FriendBonus2DamageFactor, FriendBonus3DamageFactor, DragonAttackBlueWeight, DragonAttackYellowWeight,
              DragonAttackRedWeight, DragonAttackBlueContinueRate, DragonAttackYellowContinueRate,
              DragonAttackRedContinueRate));

float DragonBattleSetting::GetTrueTargetDamageFactorData(TargetStateKind targetKind) const {
  // Null gets the miss factor just as False does, so a target without a result lowers or raises
  // damage like a miss.
  return targetKind == TargetStateKind::True ? 1 : MissDamageFactor;
}

float DragonBattleSetting::GetPowerLevelDamageFactorData(PowerLevel attackPowerLevel) const {
  switch (attackPowerLevel) {
    case PowerLevel::SECOND: return PowerLevel2DamageFactor;
    case PowerLevel::MAX: return PowerLevel3DamageFactor;
    // FIRST and MISS both land here and leave the damage unchanged, so a MISS level brings no
    // penalty of its own from this method.
    default: return 1;
  }
}

float DragonBattleSetting::GetBonusDamageFactorData(int unitedMemberCount) const {
  switch (unitedMemberCount) {
    case 0: return FriendBonus0DamageFactor;
    case 1: return FriendBonus1DamageFactor;
    case 2: return FriendBonus2DamageFactor;
    // Three or more players share the last factor, so 3 and 10 give the same bonus. A negative
    // count would end up here too.
    default: return FriendBonus3DamageFactor;
  }
}

}  // namespace olvane
