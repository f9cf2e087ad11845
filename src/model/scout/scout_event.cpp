/*
 * Finds the scout event that is running and serves its stories and its rewards for the player. The
 * two switches kept here belong to no event row: one records the state of the asset bundle, the
 * other lowers the number of slimes that open the gate. The reward methods all start from the
 * linked `ScoutRewards` and filter them by kind.
 */
#include "model/scout/scout_event.h"

#include "base/per_run.h"
#include "base/sequences.h"
#include "model/core/table.h"
#include "model/events/event_story.h"
#include "model/scout/scout_reward.h"

namespace olvane {

namespace {

// These are not columns of the table, so they hold for whichever event is current.
PerRun<bool> assetBundleDownloaded;
PerRun<bool> oneSlimeOpensGate;

}  // namespace

TABLE(ScoutEvent, "scout_events",
      COLUMNS(Id, TermFrom, TermTo, ExtraOpenAt, Label, SlimeWeight, SpItemText, FailPopupImage1Path,
              FailPopupImage2OpenAt, FailPopupImage2Path),
      LINK_BY(ScoutCards, ScoutEventId), LINK_BY(ScoutRewards, ScoutEventId));

Rec<ScoutEvent> ScoutEvent::CurrentEvent(DateTime time) {
  // Both comparisons are strict: at exactly `TermFrom` or `TermTo` the event is not running.
  return First([time](const ScoutEvent& event) { return event.TermFrom < time && time < event.TermTo; });
}

bool ScoutEvent::AssetBundleDownloaded() { return *assetBundleDownloaded; }
void ScoutEvent::SetAssetBundleDownloaded(bool downloaded) { *assetBundleDownloaded = downloaded; }

int ScoutEvent::GoGateNeedScoutSlimeDestroyCount() {
  // One slime is enough while the debug option is on, otherwise five are needed.
  return *oneSlimeOpensGate ? GO_GATE_NEED_SCOUT_SLIME_DESTROY_COUNT_FOR_DEBUG : GO_GATE_NEED_SCOUT_SLIME_DESTROY_COUNT;
}

bool ScoutEvent::IsOneScoutSlimeDestroyGoGate() { return *oneSlimeOpensGate; }
void ScoutEvent::SetIsOneScoutSlimeDestroyGoGate(bool on) { *oneSlimeOpensGate = on; }

RecList<EventStory> ScoutEvent::HomeStories() const {
  return EventStory::Lines(Id, EventStory::StoryNameEnum::Scout_Home);
}
RecList<EventStory> ScoutEvent::GateStories() const {
  return EventStory::Lines(Id, EventStory::StoryNameEnum::Scout_Gate);
}

// Only the fixed rewards of the player pass. The repeating one has a kind of its own and is left
// out, because its `Point` is an interval and not a total.
RecList<ScoutReward> ScoutEvent::UserRewards() const { return Seq::Where(ScoutRewards(), &ScoutReward::IsUser); }
Rec<ScoutReward> ScoutEvent::UserLoopReward() const {
  // If an event had several repeating rewards, the first would count.
  return Seq::FirstOrNull(ScoutRewards(), &ScoutReward::IsUserLoop);
}
// Can be null, so callers test it before reading its points.
Rec<ScoutReward> ScoutEvent::LastReward() const { return Seq::MaxBy(UserRewards(), &ScoutReward::Point); }

}  // namespace olvane
