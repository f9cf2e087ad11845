#pragma once

#include "model/core/record.h"

namespace olvane {

// One of the leagues of a league event.
struct LeagueGrade : Record<LeagueGrade> {
  static constexpr auto LEAGUE_Z = "z";
  static constexpr auto LEAGUE_S = "s";
  static constexpr auto LEAGUE_A = "a";
  static constexpr auto LEAGUE_B = "b";

  OptionalId GuildBattleEventLeagueId;
  std::string Name;  // one of the four above; it picks the league's pictures
  std::string Label;
  std::optional<int> GuildGradeFrom;
  std::optional<int> GuildGradeTo;

  One<struct GuildBattleEventLeague> GuildBattleEventLeague;
};

}  // namespace olvane
