/*
 * Maps the capture event table, finds the event running now, and picks the player's rewards and
 * the story lines that belong to an event.
 */
#include "model/capture/capture_event.h"

#include "base/sequences.h"
#include "framework/times.h"
#include "model/capture/capture_reward.h"
#include "model/core/table.h"
#include "model/events/event_story.h"

namespace olvane {

TABLE(CaptureEvent, "capture_events", COLUMNS(Id, TermFrom, TermTo, ExtraOpenAt, Label),
      LINK_BY(CaptureRewards, CaptureEventId), LINK_BY(EventSlimes, CaptureEventId));

Rec<CaptureEvent> CaptureEvent::CurrentEvent() {
  return First([now = Times::Now()](const CaptureEvent& event) { return event.TermFrom < now && now < event.TermTo; });
}

RecList<CaptureReward> CaptureEvent::CaptureRewardsOfUser() const {
  // Keeps the table's order. Guild rewards pass neither this filter nor the one for the loop.
  return Seq::Where(CaptureRewards(), &CaptureReward::IsUser);
}

Rec<CaptureReward> CaptureEvent::CaptureRewardOfUserLoop() const {
  // If several rows were of this kind, the first would count.
  return Seq::FirstOrNull(CaptureRewards(), &CaptureReward::IsUserLoop);
}

RecList<EventStory> CaptureEvent::Stories() const { return EventStory::Lines(Id, EventStory::StoryNameEnum::Capture); }

}  // namespace olvane
