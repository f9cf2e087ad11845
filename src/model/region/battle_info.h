#pragma once

#include "model/guildbattle/guild_battle_schedule.h"

namespace olvane::RegionBattle {

// Names one guild battle of the event by its day and slot.
struct BattleInfo : Record<BattleInfo> {
  DateTime Date;  // the earliest moment before the first battle
  int GuildBattleScheduleId = 0;

  // The slot whose battle text id, not its own id, is `GuildBattleScheduleId`.
  Rec<olvane::GuildBattleSchedule> GuildBattleSchedule() const;
  // When that battle starts, to the minute; the earliest moment when there is no such battle.
  DateTime GetBattleSchedule() const;
};

}  // namespace olvane::RegionBattle
