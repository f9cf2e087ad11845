#pragma once

#include <vector>

#include "model/dragon/dragon_battle_enums.h"

namespace olvane::DragonBattle::DragonBattleRateSetting {

// The dice of a dragon battle, which the client plays out by itself. They are tuned by `DragonBattleSetting`, and
// take a fixed course in a tutorial.

// The damage of one orb's attack.
int DamageRate(int chainCount, TargetStateKind targetKind, PowerLevel attackPowerLevel, float orbPower,
               float bonusRate);
// The same damage outside a tutorial, for a spread already drawn in [-0.05, 0.05].
int DamageWithSpread(int chainCount, TargetStateKind targetKind, PowerLevel attackPowerLevel, float orbPower,
                     float bonusRate, float spread);
// What one attack deals when every orb hits: at the first power level, each hit raising the chain from one, with the
// bonus given and no spread; in a tutorial, the share of its dragon that each blow takes.
int RoundOfHits(const std::vector<float>& orbPowers, float bonusRate);
// The power for the next turn, which never falls.
PowerLevel PowerLevelUpLot(PowerLevel attackPowerLevel, int attackTurnCount);
// Whether the player attacks again, after `attackCount` true hits in this turn.
bool IsAttackChanceLot(int attackCount, int attackTurnCount, int playerPhaseCountForTutorial);
ATTACK_DRAGON_LEVELl DragonAttackLot();
// Whether the dragon's attack defeats the player.
bool TrueDragonAttackLot(ATTACK_DRAGON_LEVELl attackLevel, int playerPhaseCountForTutorial);

}  // namespace olvane::DragonBattle::DragonBattleRateSetting
