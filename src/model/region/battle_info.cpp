/*
 * Turns a day and a slot number into the moment a guild battle starts, by finding the slot through
 * its battle text id and adding its time to the day.
 */
#include "model/region/battle_info.h"

#include "model/core/table.h"

namespace olvane {

using RegionBattle::BattleInfo;

RECORD(BattleInfo, COLUMNS(Date, GuildBattleScheduleId));

Rec<GuildBattleSchedule> BattleInfo::GuildBattleSchedule() const {
  return olvane::GuildBattleSchedule::First(
      [&](const olvane::GuildBattleSchedule& slot) { return slot.GuildBattleTextId == GuildBattleScheduleId; });
}

DateTime BattleInfo::GetBattleSchedule() const {
  const auto slot = GuildBattleSchedule();
  if (Date == DateTime::MinValue() || GuildBattleScheduleId < 0 || !slot) return DateTime::MinValue();
  // A `Date` at midnight and a slot at 12:30 give 12:30 of that day; the slot's seconds are
  // dropped.
  return Date + TimeSpan(slot->StartAtTime.Hour(), slot->StartAtTime.Minute(), 0);
}

}  // namespace olvane
