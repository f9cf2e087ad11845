/*
 * Counts the touched scout slimes and opens the gate to the event's scene once there are enough.
 * `Lockon` writes the progress to the saved settings, and `IsEncounted` reads it there to tell
 * whether the move is due.
 */
#include "model/scout/scout_slime.h"

#include "base/per_run.h"
#include "model/core/table.h"
#include "model/home/slime_prefs.h"
#include "model/preferences/setting_scout.h"
#include "model/scout/scout_event.h"
#include "model/user/user.h"

namespace olvane {

RECORD(ScoutSlime, COLUMNS(Id));

namespace {

PerRun<int> raisedBlockerLevels;

}  // namespace

bool ScoutSlime::BlocksTouchesOnLockon() const {
  if (!IsEncounted()) return false;
  // Asking has a side effect: each yes adds one level, so call this once for each blocker raised.
  ++*raisedBlockerLevels;
  return true;
}

int ScoutSlime::RaisedBlockerLevels() { return *raisedBlockerLevels; }
void ScoutSlime::ForgetRaisedBlockerLevels() { *raisedBlockerLevels = 0; }

Rec<ScoutSlime> ScoutSlime::Instance() {
  return Make([](ScoutSlime& slime) { slime.Id = SLIME_ID; });
}

Rec<ScoutSlime> ScoutSlime::ReCreateSlime(const Rec<olvane::Slime>& slime) {
  // The id alone is not enough; the slime must also belong to the scout group.
  const bool isScoutSlime = slime->Id == SLIME_ID && slime->IsIn(olvane::Slime::Group::Scout);
  return isScoutSlime && ScoutEvent::InTerm() ? Instance() : nullptr;
}

bool ScoutSlime::IsEncounted() {
  return Setting::ScoutEvent::JustEncounted() && ScoutEvent::InTerm() && !User::Me()->InBattle();
}

void ScoutSlime::Lockon(int partitionId) const {
  using Chain = Setting::ScoutEvent;
  if (!ScoutEvent::InTerm()) return;
  Chain::SetDataGateP(Chain::DataGateP() + 1);
  // This comes before the threshold test, so that a touch which does not yet open the gate removes
  // its slime too.
  SlimePrefs::RemoveSlimeId(SLIME_ID, partitionId);
  // With a need of 5, the first four touches end here and the fifth goes on. Once the gate is
  // open, every later touch passes whatever the count.
  if (!Chain::IsEncouted() && Chain::DataGateP() < ScoutEvent::GoGateNeedScoutSlimeDestroyCount()) return;

  Chain::SetIsEncouted(true);
  // During a battle the gate opens but no move is made due. A touch after the battle can still do
  // that, since the open gate lets it pass the test above.
  if (!User::Me()->InBattle()) Chain::SetJustEncounted(true);
}

}  // namespace olvane
