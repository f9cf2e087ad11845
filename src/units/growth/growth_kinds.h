#pragma once

#include "base/enum.h"

namespace olvane {

// The tabs of the growth page. Travels as "tabState".
NAMED_ENUM(POWERUP_CARD_TAB_STATE, Powerup = 0, Evol = 1, Burst = 2, Inherit = 3, ReInherit = 4, LimitBreak = 5,
           BeastPowerup = 6, BeastLimitBreak = 7);

// What the units under "selectUserCards" were chosen for. Travels as "selectType".
NAMED_ENUM(SELECT_TYPE, None, Powerup, PowerupFeed, Evol, Burst, Inherit, InheritFeed, ReInherit, ReInheritFeed,
           LimitBreak, LimitBreakFeed, BeastPowerup, BeastPowerupFeed, BeastLimitBreak, BeastLimitBreakFeed, Unknown);

}  // namespace olvane
