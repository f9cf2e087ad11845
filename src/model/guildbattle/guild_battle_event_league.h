#pragma once

#include "model/masters/event_term_record.h"

namespace olvane {

// A term of the league event, in which guilds meet others of their `LeagueGrade`.
struct GuildBattleEventLeague : EventTermRecord<GuildBattleEventLeague> {
  std::string Label;
  std::string Description;
  std::optional<int> LogoVersionNumber;  // 1 when unset
};

}  // namespace olvane
