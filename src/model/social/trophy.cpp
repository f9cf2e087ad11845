/*
 * Binds Trophy to its table and picks tournament medals by placing.
 */
#include "model/social/trophy.h"

#include "model/core/table.h"

namespace olvane {

TABLE(Trophy, "trophies",
      COLUMNS(Id, Label, Description, IconId, LeagueGradeId, VersionNumber, Kind, EventNumber, ImageId),
      LINK(Icon, IconId), LINK(LeagueGrade, LeagueGradeId));

std::int64_t Trophy::GetTournamentImageID(int placing) {
  // The first three each have their own picture: 2 gives 100002, while 50 gives 100005 and 3001
  // gives 0.
  if (placing >= 1 && placing <= 3) return 100000 + placing;
  if (placing <= 8) return 100004;
  if (placing <= 100) return 100005;
  if (placing <= 3000) return 100006;
  return 0;
}

}  // namespace olvane
