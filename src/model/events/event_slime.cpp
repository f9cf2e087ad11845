/*
 * Picks the running capture event's counterpart of a normal slime and limits how often a rare one
 * appears. The token of the last rare slime is kept for the run and compared with the player's
 * current one.
 */
#include "model/events/event_slime.h"

#include "base/per_run.h"
#include "base/sequences.h"
#include "framework/game_day.h"
#include "framework/times.h"
#include "model/capture/capture_event.h"
#include "model/capture/user_capture.h"
#include "model/core/table.h"
#include "model/user/user.h"

namespace olvane {
namespace {

PerRun<std::optional<int>> appearedRareToken;

}  // namespace

TABLE(EventSlime, "event_slimes",
      COLUMNS(TermFrom, TermTo, Id, SlimeId, weight, Point, CaptureEventId, Kind, DailyMaxCount, ScoutEventId),
      LINK(CaptureEvent, CaptureEventId), LINK(ScoutEvent, ScoutEventId));

int EventSlime::TotalWeight() { return Seq::Sum(InTerms(), &EventSlime::weight); }

Rec<EventSlime> EventSlime::ReCreateSlime(const Rec<olvane::Slime>& slime) {
  const auto event = olvane::CaptureEvent::CurrentEvent();
  if (!event || !slime) return nullptr;
  const auto found = Seq::FirstOrNull(event->EventSlimes(), [&](const auto& one) { return one->SlimeId == slime->Id; });
  // A slime that is not rare returns here, without reading or using up a token.
  if (!found || !found->IsRare()) return found;

  const Rec<UserCapture> capture = User::Me()->UserCapture();
  // With token 7, the first call stores 7 and returns the slime, and a second call returns null
  // until the token changes or the stored one is reset.
  if (!capture || !capture->RareToken || *appearedRareToken == capture->RareToken) return nullptr;
  *appearedRareToken = capture->RareToken;
  return found;
}

std::optional<int> EventSlime::AppearedRareSlimeToken() { return *appearedRareToken; }

void EventSlime::ResetAppearedRareSlimeToken() { appearedRareToken->reset(); }

bool EventSlime::InTerm() const { return Extentions::InBetween(Times::Now(), TermFrom, TermTo); }

}  // namespace olvane
