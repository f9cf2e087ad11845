/*
 * Finds the player's latest mission row for the event type that `DetectEventTerm` reports. For an
 * owner other than a raid or capture event there is none.
 */
#include "model/events/user_event_mission.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/events/detect_event_term.h"
#include "model/events/event_mission.h"
#include "model/user/user.h"

namespace olvane {

TABLE(UserEventMission, "user_event_missions", COLUMNS(Id, UserId, EventMissionId, State, Kind), COUNTS(Amount),
      COLUMNS(EndAt), LINK(User, UserId), LINK(EventMission, EventMissionId));

Rec<UserEventMission> UserEventMission::NowUserEventMission() {
  const EventTermType owner = DetectEventTerm::GetEventTermType();
  if (owner != EventTermType::Event_Raid && owner != EventTermType::Event_Capture) return nullptr;
  const auto rows = Seq::Where(olvane::User::Me()->UserEventMissions(), [&](const auto& row) {
    const auto mission = row->EventMission();
    // The row's own `Kind` is not consulted; the linked mission decides. A row whose mission is
    // not found is passed over.
    return mission && (owner == EventTermType::Event_Raid ? mission->IsRaidEvent() : mission->IsCaptureEvent());
  });
  return Seq::MaxBy(rows, &UserEventMission::Id);
}

}  // namespace olvane
