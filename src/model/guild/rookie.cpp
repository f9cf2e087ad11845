/*
 * Decides when the bonuses of new players apply and works out the raised power. Callers pass in
 * the rookie flag, except for the raid check, which reads the current player.
 */
#include "model/guild/rookie.h"

#include <algorithm>

#include "framework/times.h"
#include "model/masters/global_setting.h"
#include "model/user/user.h"

namespace olvane {

bool Rookie::IsRookiePowerBonus(bool isRookie, int atkDfnSum) {
  return isRookie && GlobalSetting::IsRookieSupportStart() &&
         atkDfnSum <= GlobalSetting::RookieAtkDfnUpLimitIn1stUpdate();
}

int Rookie::GetRookieAtkDfnSum(bool isRookie, int atkDfnSum) {
  if (!IsRookiePowerBonus(isRookie, atkDfnSum)) return atkDfnSum;
  // With a limit of 10000, 4000 becomes 8000 and 7000 becomes 10000. Sums above the limit have
  // already returned unchanged, so the cap never lowers a power.
  return std::min(2 * atkDfnSum, GlobalSetting::RookieAtkDfnUpLimitIn1stUpdate());
}

bool Rookie::IsRookieScoutPowerBonus(bool isRookie, int scoutPower) {
  return isRookie && GlobalSetting::IsRookieSupportStart() && scoutPower <= limitScoutPowerBonus;
}

// Here the limit itself is excluded, while `IsRookiePowerBonus` includes it, and the start of
// rookie support is not asked. The player must be known.
bool Rookie::IsRookieRaidPowerBonus() {
  return User::Me()->IsRookie && User::Me()->IdealDeckMaxPower() < GlobalSetting::RookieAtkDfnUpLimitIn1stUpdate();
}

bool Rookie::IsRookieLimitOver(bool isRookie, DateTime rookieLimitTime) {
  return isRookie && rookieLimitTime >= Times::Now();
}

}  // namespace olvane
