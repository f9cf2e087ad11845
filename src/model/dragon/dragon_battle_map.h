#pragma once

#include "model/core/record.h"
#include "model/events/event_term.h"

namespace olvane {

// A period in which one group of dragons roams an area.
struct DragonBattleMapSchedule : Record<DragonBattleMapSchedule>, IEventTerm {
  std::int64_t DragonBattleMapId = 0;
  std::int64_t DragonBattleEncountPatternGroupId = 0;
  std::string Label;

  One<struct DragonBattleMap> DragonBattleMap;
  One<struct DragonBattleEncountPatternGroup> DragonBattleEncountPatternGroup;

  // Its group's. The smaller number wins, and a schedule without a group loses to all.
  int Priority() const;
};

// An area of the dragon battle's world map.
struct DragonBattleMap : Record<DragonBattleMap>, IEventTerm {
  int MapPos = 0;
  int SortOrder = 0;
  int ImageNumber = 0;
  int ImageVersion = 0;
  int ImageType = 0;  // names its picture and the battle's background
  std::string Label;

  Many<DragonBattleMapSchedule> DragonBattleMapSchedules;
  Many<struct DragonBattleGuerrilla> DragonBattleGuerrillas;

  // The areas that are in term and have a schedule, in display order.
  static RecList<DragonBattleMap> GetMapsByDateTime(DateTime time);
  static RecList<DragonBattleMap> CurrentMaps();

  // The schedule that governs the area: of those in term, the first by priority and then by id.
  Rec<DragonBattleMapSchedule> GetScheduleByDateTime(DateTime time) const;
  Rec<DragonBattleMapSchedule> CurrentSchedule() const;

  // The ends of the current schedule, cut short by those that take precedence over it.
  std::optional<DateTime> GetActualScheduleStartAt() const;
  std::optional<DateTime> GetActualScheduleEndAt() const;
  // "[6/1 10:00 〜 12:00]"; empty when either end is open.
  std::string GetTermLabel() const;
};

}  // namespace olvane
