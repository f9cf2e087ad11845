/*
 * Maps the leagues to their table and links each one to its league event.
 */
#include "model/guildbattle/league_grade.h"

#include "model/core/table.h"

namespace olvane {

TABLE(LeagueGrade, "league_grades", COLUMNS(Id, GuildBattleEventLeagueId, Name, Label, GuildGradeFrom, GuildGradeTo),
      LINK(GuildBattleEventLeague, GuildBattleEventLeagueId));

}  // namespace olvane
