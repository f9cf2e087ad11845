/*
 * Finds the missions of the running capture or raid event. An event name leads to that event's id
 * and start, the start gives the number of the current day, and the id with the name picks the
 * missions, sorted by id. The public lookups then narrow that list to today, to its last entry, or
 * both. Nothing is cached, so each call asks for the running event again.
 */
#include "model/events/event_mission.h"

#include "base/sequences.h"
#include "framework/times.h"
#include "model/capture/capture_event.h"
#include "model/core/table.h"
#include "model/raid/raid_event.h"

namespace olvane {
namespace {

// Fixed, unlike the hour at which the game day changes.
constexpr int DAY_CHANGE_HOUR = 4;

// The id and start of either kind of event, so that the code below need not know which kind runs.
struct RunningEvent {
  std::int64_t id = 0;
  DateTime from;
};

std::optional<RunningEvent> FindRunning(std::string_view eventName) {
  if (eventName == EventMission::EVENT_NAME_CAPTURE) {
    if (const auto event = CaptureEvent::CurrentEvent()) return RunningEvent{event->Id, event->TermFrom};
  }
  if (eventName == EventMission::EVENT_NAME_RAID) {
    if (const auto event = RaidEvent::CurrentEvent()) return RunningEvent{event->Id, event->TermFrom};
  }
  return std::nullopt;
}

// The first day ends on the date after the start, however early that was. A boundary belongs to the day before it.
int DayIndex(DateTime from, DateTime now) {
  // For a start on the 1st, at 02:00 or at 23:00, this is 04:00 on the 2nd.
  const DateTime firstBoundary = from.Date().AddDays(1).AddHours(DAY_CHANGE_HOUR);
  // The tick taken off keeps a boundary in the day that it ends. With a first boundary at 04:00 on
  // the 2nd, 04:00 on the 3rd is still day 1, and one tick later is day 2.
  return now <= firstBoundary ? 0 : (now.AddTicks(-1) - firstBoundary).Days() + 1;
}

RecList<EventMission> MissionsOf(std::string_view eventName, const RunningEvent& event) {
  // Capture and raid events are separate records, so an `EventId` alone could match missions of
  // the other kind.
  const auto isOfType = [&](const auto& mission) { return mission->EventType == eventName; };
  // The callers that take the last entry rely on this sort.
  return Seq::OrderBy(Seq::Where(EventMission::AllBy("EventId", event.id), isOfType), &EventMission::Id);
}

}  // namespace

TABLE(EventMission, "event_missions",
      COLUMNS(Id, Label, ShortLabel, EventType, EventId, Unit, ParentId, Kind, Goal, Day, ItemId, CardId, BeastId,
              ItemAmount),
      LINK(Parent, ParentId), LINK_BY(Child, ParentId));

std::optional<RecList<EventMission>> EventMission::TodayMissionList(std::string_view eventName) {
  const auto event = FindRunning(eventName);
  if (!event) return std::nullopt;
  const int today = DayIndex(event->from, Times::Now());
  return Seq::Where(MissionsOf(eventName, *event), [&](const auto& mission) { return mission->Day == today; });
}

Rec<EventMission> EventMission::TodayLastMission(std::string_view eventName) {
  const auto missions = TodayMissionList(eventName);
  return missions ? Seq::LastOrNull(*missions) : nullptr;
}

Rec<EventMission> EventMission::LastMission(std::string_view eventName) {
  const auto event = FindRunning(eventName);
  return event ? Seq::LastOrNull(MissionsOf(eventName, *event)) : nullptr;
}

}  // namespace olvane
