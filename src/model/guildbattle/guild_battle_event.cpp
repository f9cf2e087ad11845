/*
 * Binds the terms of the special-rule event and finds a term's schedule for a daily slot.
 */
#include "model/guildbattle/guild_battle_event.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/guildbattle/guild_battle_event_schedule.h"

namespace olvane {

TABLE(GuildBattleEvent, "guild_battle_events", COLUMNS(Id), MOMENTS(OpenAt, StartAt, EndAt, CloseAt),
      COLUMNS(RewardTimingAt, Label, Description, Kind, Factor),
      LINK_BY(GuildBattleEventSchedules, GuildBattleEventId));

Rec<GuildBattleEventSchedule> GuildBattleEvent::GuildBattleEventScheduleFromGuildBattleScheduleId(
    std::int64_t guildBattleScheduleId) const {
  // Searches the schedules linked to this event alone, so the same slot under another event is not
  // found. The first match wins.
  return Seq::FirstOrNull(GuildBattleEventSchedules(), [&](const auto& schedule) {
    return schedule->GuildBattleScheduleId == guildBattleScheduleId;
  });
}

}  // namespace olvane
