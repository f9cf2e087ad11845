#pragma once

#include "model/core/record.h"

namespace olvane {

// The one row of rules for dragon boosts.
struct BoostSetting : Record<BoostSetting> {
  float SameMarkFactor = 0;  // applies when the orb's mark is among the dragon's
  int MaxBoostLevel = 0;
  int MaxSetBoostByDeck = 0;  // orbs of one deck that may carry boost dragons

  static Rec<BoostSetting> instance() { return First(); }
};

}  // namespace olvane
