/*
 * Finds the term that covers a given time and tells whether a hunt is held now. That takes both a
 * running term and the switch in the settings row.
 */
#include "model/dragon/dragon_battle_term.h"

#include "framework/times.h"
#include "model/core/table.h"
#include "model/dragon/dragon_battle_setting.h"

namespace olvane {

TABLE(DragonBattleTerm, "dragon_battle_terms", COLUMNS(Id), MOMENTS(StartAt, EndAt),
      LINK_BY(DragonBattleRewards, DragonBattleTermId), LINK_BY(UserDragonBattles, DragonBattleTermId));

Rec<DragonBattleTerm> DragonBattleTerm::GetTermByDateTime(DateTime time) {
  return First([time](const DragonBattleTerm& term) { return EventTerm::InTerm(term, time); });
}

Rec<DragonBattleTerm> DragonBattleTerm::CurrentTerm() { return GetTermByDateTime(Times::Now()); }

bool DragonBattleTerm::IsHeld() {
  const Rec<DragonBattleSetting> setting = DragonBattleSetting::Instance();
  // The null test must come first: before the settings have arrived there is no row to read, and
  // the hunt counts as not held.
  return setting && setting->DragonBattleActive && CurrentTerm();
}

// Zero can mean a term without an end as well as one ending this instant, so check EndAt where the
// difference matters.
TimeSpan DragonBattleTerm::GetRemainTime() const { return EndAt ? *EndAt - Times::Now() : TimeSpan::Zero(); }

}  // namespace olvane
