#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/core/record.h"

namespace olvane {

// A daily mission of a capture or raid event. Those of one day are done in the order of their ids.
struct EventMission : Record<EventMission> {
  NESTED_ENUM(KIND, CaptureNormal = 10, CaptureRare = 11);

  // The values of `EventType`.
  static constexpr std::string_view EVENT_NAME_CAPTURE = "CaptureEvent";
  static constexpr std::string_view EVENT_NAME_RAID = "RaidEvent";

  std::string Label;
  std::string ShortLabel;  // for the guide's congratulation
  std::string EventType;
  std::int64_t EventId = 0;
  std::string Unit;
  std::int64_t ParentId = 0;
  int Kind = 0;
  int Goal = 0;
  int Day = 0;  // of the event, from 0
  OptionalId ItemId;
  OptionalId CardId;
  OptionalId BeastId;
  int ItemAmount = 0;

  One<EventMission> Parent;
  One<EventMission> Child;

  // None, rather than an empty list, when no such event runs.
  static std::optional<RecList<EventMission>> TodayMissionList(std::string_view eventName);
  static std::optional<RecList<EventMission>> TodayMissionListForCapture() {
    return TodayMissionList(EVENT_NAME_CAPTURE);
  }
  static std::optional<RecList<EventMission>> TodayMissionListForRaid() { return TodayMissionList(EVENT_NAME_RAID); }
  static Rec<EventMission> TodayLastMission(std::string_view eventName);
  // Of all the days of the running event.
  static Rec<EventMission> LastMission(std::string_view eventName);

  ENUM_COLUMN(Kind, KIND, CaptureNormal, CaptureRare);
  bool IsCaptureEvent() const { return EventType == EVENT_NAME_CAPTURE; }
  bool IsRaidEvent() const { return EventType == EVENT_NAME_RAID; }
};

}  // namespace olvane
