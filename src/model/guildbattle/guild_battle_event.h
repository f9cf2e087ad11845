#pragma once

#include "model/masters/event_term_record.h"

namespace olvane {

// A term of the special-rule event, which changes the rules of some of the daily slots.
struct GuildBattleEvent : EventTermRecord<GuildBattleEvent> {
  std::string Label;
  std::string Description;
  std::optional<int> Kind;
  std::optional<float> Factor;

  Many<struct GuildBattleEventSchedule> GuildBattleEventSchedules;

  // Null for a slot that keeps the usual rules.
  Rec<GuildBattleEventSchedule> GuildBattleEventScheduleFromGuildBattleScheduleId(
      std::int64_t guildBattleScheduleId) const;
};

}  // namespace olvane
