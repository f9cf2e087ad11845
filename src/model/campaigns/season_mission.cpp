/*
 * Maps the season mission table and tells whether any mission is in term now.
 */
#include "model/campaigns/season_mission.h"

#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

TABLE(SeasonMission, "season_missions",
      COLUMNS(PageName, LinkUrl, Id, Label, Kind, Unit, Goal, Category, Daily, Weekly, OneTime, TermFrom, TermTo,
              VersionNumber),
      LINK_BY(SeasonMissionRewards, SeasonMissionId));

bool SeasonMission::ExistCurrentMission() {
  const DateTime now = Times::Now();
  // When one term ends as the next starts, that instant belongs to the later one alone.
  return First([now](const SeasonMission& mission) { return mission.TermFrom <= now && now < mission.TermTo; }) !=
         nullptr;
}

}  // namespace olvane
