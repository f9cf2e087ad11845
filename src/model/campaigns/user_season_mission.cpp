/*
 * Maps the player's season mission progress and links each row to its user and its mission.
 */
#include "model/campaigns/user_season_mission.h"

#include "model/core/table.h"

namespace olvane {

TABLE(UserSeasonMission, "user_season_missions", COLUMNS(Id, UserId, SeasonMissionId, Kind, Goal), COUNTS(Amount),
      COLUMNS(ExpiredAt, DeletedAt, ClearedAt), LINK(User, UserId), LINK(SeasonMission, SeasonMissionId));

}  // namespace olvane
