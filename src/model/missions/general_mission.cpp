/*
 * Maps mission definitions to their table; rewards and quiz are found by the `GeneralMissionId`
 * they carry, the board by the id held here.
 */
#include "model/missions/general_mission.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GeneralMission, "general_missions",
      COLUMNS(PageName, LinkUrl, Id, Label, Kind, Unit, Goal, Category, BingoMissionBoardId, BingoMissionBoardLocation,
              Description),
      LINK_BY(GeneralMissionRewards, GeneralMissionId), LINK_BY(MissionQuiz, GeneralMissionId),
      LINK(BingoMissionBoard, BingoMissionBoardId));

}  // namespace olvane
