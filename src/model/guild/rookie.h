#pragma once

#include "base/date_time.h"

namespace olvane {

// The bonuses of new players.
class Rookie {
 public:
  static constexpr int limitScoutPowerBonus = 20000;

  static bool IsRookiePowerBonus(bool isRookie, int atkDfnSum);
  // The power that is shown and ranked: doubled, up to the limit, while the bonus applies.
  static int GetRookieAtkDfnSum(bool isRookie, int atkDfnSum);
  static bool IsRookieScoutPowerBonus(bool isRookie, int scoutPower);
  // For the one who plays, by the power of their ideal deck.
  static bool IsRookieRaidPowerBonus();
  // Despite its name, true while the rookie period has not ended.
  static bool IsRookieLimitOver(bool isRookie, DateTime rookieLimitTime);
};

}  // namespace olvane
