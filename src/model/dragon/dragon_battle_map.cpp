/*
 * Decides which schedule governs an area at a given time, which areas are open, and over what
 * stretch the current schedule really holds. Schedules may overlap, and the priority of their
 * pattern groups settles which one wins. The label is built from the actual start and end, which
 * in turn start from the governing schedule and trim it by stronger ones. Nothing is cached, so
 * results follow the clock and the tables on each call.
 */
#include "model/dragon/dragon_battle_map.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/format.h"
#include "base/sequences.h"
#include "framework/times.h"
#include "model/core/table.h"
#include "model/dragon/dragon_battle_encount_pattern.h"

namespace olvane {

TABLE(DragonBattleMapSchedule, "dragon_battle_map_schedules",
      COLUMNS(Id, DragonBattleMapId, DragonBattleEncountPatternGroupId), MOMENTS(StartAt, EndAt), COLUMNS(Label),
      LINK(DragonBattleMap, DragonBattleMapId),
      LINK(DragonBattleEncountPatternGroup, DragonBattleEncountPatternGroupId));

TABLE(DragonBattleMap, "dragon_battle_maps",
      COLUMNS(Id, MapPos, SortOrder, ImageNumber, ImageVersion, ImageType, Label), MOMENTS(StartAt, EndAt),
      LINK_BY(DragonBattleMapSchedules, DragonBattleMapId), LINK_BY(DragonBattleGuerrillas, DragonBattleMapId));

int DragonBattleMapSchedule::Priority() const {
  const auto group = DragonBattleEncountPatternGroup();
  // The largest int sorts last in the choice of a schedule, so a row whose group is absent governs
  // when no schedule with a smaller priority is in term.
  return group ? group->Priority : std::numeric_limits<int>::max();
}

RecList<DragonBattleMap> DragonBattleMap::GetMapsByDateTime(DateTime time) {
  const auto open = Where([time](const DragonBattleMap& map) {
    // Being in term is not enough: an area without a governing schedule has no group of dragons to
    // offer.
    return EventTerm::InTerm(map, time) && map.GetScheduleByDateTime(time) != nullptr;
  });
  return Seq::OrderBy(open, &DragonBattleMap::SortOrder);
}

RecList<DragonBattleMap> DragonBattleMap::CurrentMaps() { return GetMapsByDateTime(Times::Now()); }

Rec<DragonBattleMapSchedule> DragonBattleMap::GetScheduleByDateTime(DateTime time) const {
  const auto running =
      Seq::Where(DragonBattleMapSchedules(), [time](const auto& each) { return EventTerm::InTerm(*each, time); });
  // The pair compares priority first and id second. Of priorities 2, 1 and 1 with ids 5, 9 and 7,
  // the row with id 7 is chosen, whatever the order of the rows.
  return Seq::MinBy(running, [](const auto& each) { return std::pair(each->Priority(), each->Id); });
}

Rec<DragonBattleMapSchedule> DragonBattleMap::CurrentSchedule() const { return GetScheduleByDateTime(Times::Now()); }

std::optional<DateTime> DragonBattleMap::GetActualScheduleStartAt() const {
  // Read once, so that the choice of the current schedule and the comparisons below use the same
  // instant.
  const DateTime now = Times::Now();
  const auto current = GetScheduleByDateTime(now);
  if (!current || !current->StartAt) return std::nullopt;

  DateTime start = *current->StartAt;
  for (const auto& other : DragonBattleMapSchedules()) {
    const bool hasEnded = Term::HasCome(other->EndAt, now, Term::BOTH_ENDS_EXCLUDED);
    // A stronger schedule that has ended held the area until its end. If the current one started
    // at 10:00 and a stronger one ended at 12:00, the actual start is 12:00; had that ended at
    // 9:00, the maximum would keep 10:00.
    if (hasEnded && other->Priority() < current->Priority()) start = std::max(start, *other->EndAt);
  }
  return start;
}

std::optional<DateTime> DragonBattleMap::GetActualScheduleEndAt() const {
  const DateTime now = Times::Now();
  const auto current = GetScheduleByDateTime(now);
  if (!current || !current->EndAt) return std::nullopt;

  DateTime end = *current->EndAt;
  for (const auto& other : DragonBattleMapSchedules()) {
    const bool isComing = Term::IsAhead(other->StartAt, now);
    // The mirror of the start: a stronger schedule takes over as soon as it begins. A current end
    // of 20:00 becomes 18:00 if one starts then, and the minimum keeps the earliest of several.
    if (isComing && other->Priority() < current->Priority()) end = std::min(end, *other->StartAt);
  }
  return end;
}

std::string DragonBattleMap::GetTermLabel() const {
  constexpr auto DAY_AND_TIME = "M/d HH:mm";
  const auto start = GetActualScheduleStartAt();
  const auto end = GetActualScheduleEndAt();
  if (!start || !end) return "";
  // The day is left out of the end when both fall on the same date, and shown when the term runs
  // past midnight.
  return Format("[{0} 〜 {1}]", start->ToString(DAY_AND_TIME),
                end->ToString(end->Date() == start->Date() ? "HH:mm" : DAY_AND_TIME));
}

}  // namespace olvane
