#pragma once

#include "model/core/record.h"
#include "model/events/event_term.h"

namespace olvane {

// A term in which dragon points are gathered for its rewards.
struct DragonBattleTerm : Record<DragonBattleTerm>, IEventTerm {
  Many<struct DragonBattleReward> DragonBattleRewards;
  Many<struct UserDragonBattle> UserDragonBattles;

  // Where terms overlap, the first row wins.
  static Rec<DragonBattleTerm> GetTermByDateTime(DateTime time);
  static Rec<DragonBattleTerm> CurrentTerm();
  // Whether a hunt is held now: every way into the dragon map is closed while none is, where the server would answer
  // 「開催されていません」.
  static bool IsHeld();

  // Negative after the end, and zero for a term without one.
  TimeSpan GetRemainTime() const;
};

}  // namespace olvane
