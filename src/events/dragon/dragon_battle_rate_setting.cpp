/*
 * Answers the battle's questions of chance and damage, keeping no state of its own: turn, hit and
 * phase counts come in with each call. DamageRate draws a spread and hands it to DamageWithSpread,
 * the formula without dice, which RoundOfHits also uses with a spread of 0. DamageWithSpread never
 * asks whether a tutorial runs, so its callers here do that first. The power level and attack
 * chance are settled by WinsPercentLot, while the dragon's attack uses float draws.
 */
#include "events/dragon/dragon_battle_rate_setting.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/numbers.h"
#include "base/random.h"
#include "framework/debug.h"
#include "model/dragon/dragon_battle_setting.h"
#include "model/user/user.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane::DragonBattle::DragonBattleRateSetting {

namespace {

constexpr float DAMAGE_SPREAD = 0.05f;
// The share of the tutorial dragon's HP that one orb takes.
constexpr float NEW_USER_DAMAGE_SHARE = 0.35f;
constexpr float LESSON_DAMAGE_SHARE = 0.02f;

// The draw may equal the rate, so a rate of 0 still wins once in a hundred.
bool WinsPercentLot(int rate) { return Random::Range(0, 100) <= rate; }

// A new user's blow ignores both arguments: with 1000 HP it takes about 350, so the third one
// passes the total. Any other tutorial takes about 20 of the same 1000 for a factor and share of
// 1, scaled by both.
int TutorialDamage(float targetFactor, float share) {
  const auto hp = static_cast<float>(TutorialManager::DRAGON_BATTLE_HP());
  if (TutorialManager::Kind() == TutorialKind::NewUser) return TruncateToInt(hp * NEW_USER_DAMAGE_SHARE);
  return TruncateToInt(targetFactor * (share * (hp * LESSON_DAMAGE_SHARE)));
}

}  // namespace

int DamageRate(int chainCount, TargetStateKind targetKind, PowerLevel attackPowerLevel, float orbPower,
               float bonusRate) {
  const float spread = Random::Range(-DAMAGE_SPREAD, DAMAGE_SPREAD);
  if (TutorialManager::NowTutorial()) {
    // The share moves a lesson's damage by up to a fifth either way; the new user's fixed blow
    // does not use it.
    return TutorialDamage(DragonBattleSetting::Instance()->GetTrueTargetDamageFactorData(targetKind),
                          Random::Range(0.8f, 1.2f));
  }
  return DamageWithSpread(chainCount, targetKind, attackPowerLevel, orbPower, bonusRate, spread);
}

int DamageWithSpread(int chainCount, TargetStateKind targetKind, PowerLevel attackPowerLevel, float orbPower,
                     float bonusRate, float spread) {
  const auto setting = DragonBattleSetting::Instance();
  const float targetFactor = setting->GetTrueTargetDamageFactorData(targetKind);
  const float power = (static_cast<float>(setting->OrbPowerBase) + orbPower) *
                      User::Me()->DragonBattleCardsPowerRookieRate() * setting->OrbPowerFactor * bonusRate;
  const float levelFactor = setting->GetPowerLevelDamageFactorData(attackPowerLevel);
  // The chain counts from one, so the first hit gets a factor of exactly 1 and the third gets 1
  // plus twice the setting.
  const float chainFactor = 1 + static_cast<float>(chainCount - 1) * setting->ChainDamageFactor;
  // Rounded down once, after all factors: a power of 100 with a chain factor of 1.1, a spread of
  // 0.05 and the other factors at 1 gives 115.5, hence 115.
  return FloorToInt(power * levelFactor * targetFactor * chainFactor * (1 + spread));
}

// Draws nothing, so the same orbs give the same total. Each hit is rounded down before it is
// added, and an empty list gives 0.
int RoundOfHits(const std::vector<float>& orbPowers, float bonusRate) {
  int total = 0;
  int chain = 0;
  for (const float power : orbPowers) {
    chain += 1;
    total += TutorialManager::NowTutorial()
                 ? TutorialDamage(1, 1)
                 : DamageWithSpread(chain, TargetStateKind::True, PowerLevel::FIRST, power, bonusRate, 0);
  }
  return total;
}

PowerLevel PowerLevelUpLot(PowerLevel attackPowerLevel, int attackTurnCount) {
  if (attackPowerLevel == PowerLevel::MAX) return PowerLevel::MAX;
  const auto setting = DragonBattleSetting::Instance();
  // Turns count from one, so the first turn plays at the base rate. A base of 10 with 5 added per
  // turn gives 20 on the third.
  const int furtherTurns = attackTurnCount - 1;
  const bool reachesSecond =
      WinsPercentLot(setting->AttackPowerLevel2BaseRate + setting->AttackPowerLevel2AddRate * furtherTurns);
  const bool reachesMax =
      WinsPercentLot(setting->AttackPowerLevel3BaseRate + setting->AttackPowerLevel3AddRate * furtherTurns);
  // Both lots are drawn before either is looked at, and the higher prize goes first, so the first
  // level can jump straight to MAX.
  if (reachesMax) return PowerLevel::MAX;
  return reachesSecond ? PowerLevel::SECOND : attackPowerLevel;
}

bool IsAttackChanceLot(int attackCount, int attackTurnCount, int playerPhaseCountForTutorial) {
  // The tutorial grants exactly one further attack, after the first attack of the second player
  // phase.
  if (TutorialManager::NowTutorial()) return playerPhaseCountForTutorial == 2 && attackTurnCount == 1;
  const auto setting = DragonBattleSetting::Instance();
  // Rate A grows with hits but shrinks each turn; rate B ignores turns and so holds the chance up
  // late. With A at 30 + 10 hits * 2 - 3 turns * 20 = -10 and B at 5 + 9 * 1 = 14, the lot is
  // played at 14.
  const int rateA = setting->AttackChanceLotABaseRate + attackCount * setting->AttackChanceLotATapAddRate -
                    (attackTurnCount - 1) * setting->AttackChanceLotATurnSubRate;
  const int rateB = setting->AttackChanceLotBBaseRate + setting->AttackChanceLotBTapAddRate * (attackCount - 1);
  return WinsPercentLot(std::max(rateA, rateB));
}

// Picks a colour by weight; the weights need not add up to 100. With 50, 30 and 20, a draw below
// 50 is blue, below 80 yellow, and the rest red.
ATTACK_DRAGON_LEVELl DragonAttackLot() {
  const auto setting = DragonBattleSetting::Instance();
  const auto blueEnd = static_cast<float>(setting->DragonAttackBlueWeight);
  const float yellowEnd = blueEnd + static_cast<float>(setting->DragonAttackYellowWeight);
  const float draw = Random::Range(0.0f, yellowEnd + static_cast<float>(setting->DragonAttackRedWeight));
  if (draw < blueEnd) return ATTACK_DRAGON_LEVELl::BLUE;
  return draw < yellowEnd ? ATTACK_DRAGON_LEVELl::YELLOW : ATTACK_DRAGON_LEVELl::RED;
}

bool TrueDragonAttackLot(ATTACK_DRAGON_LEVELl attackLevel, int playerPhaseCountForTutorial) {
  if (TutorialManager::NowTutorial()) return playerPhaseCountForTutorial > 1;
  const auto setting = DragonBattleSetting::Instance();
  // The level's number is the index here, so the order must follow the enum's values; at() throws
  // for a number past the third entry.
  const std::array continueRates{setting->DragonAttackBlueContinueRate, setting->DragonAttackYellowContinueRate,
                                 setting->DragonAttackRedContinueRate};
  const int level = static_cast<int>(attackLevel);
  const auto continueRate = static_cast<float>(continueRates.at(level));
  const float draw = Random::Range(0.0f, 100.0f);
  Debug::Log(Concat("<color=red>Lv:", level, ": : ", draw, "/", continueRate, "</color>"));
  // The rate is the chance to go on, so defeat is the upper part of the range: a rate of 70 loses
  // on draws from 70 up, about 30 in a hundred.
  return draw >= continueRate;
}

}  // namespace olvane::DragonBattle::DragonBattleRateSetting
