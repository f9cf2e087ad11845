/*
 * Binds Title to the table "titles" and links its icon and league grade.
 */
#include "model/social/title.h"

#include "model/core/table.h"

namespace olvane {

TABLE(Title, "titles",
      COLUMNS(Id, Label, Description, IconId, ImageId, LeagueGradeId, VersionNumber, EventNumber, Kind),
      LINK(Icon, IconId), LINK(LeagueGrade, LeagueGradeId));

}  // namespace olvane
