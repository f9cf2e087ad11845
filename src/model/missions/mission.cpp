/*
 * Maps the mission definitions to their table and finds the earliest start that is still ahead.
 */
#include "model/missions/mission.h"

#include "base/sequences.h"
#include "framework/times.h"
#include "model/core/table.h"

namespace olvane {

TABLE(Mission, "missions",
      COLUMNS(PageName, LinkUrl, Id, Label, Level, ParentId, Kind, Goal, Rarity, Step, MaxStep, Unit, Daily, Weekly,
              OneTime),
      MOMENTS(StartAt, EndAt), COLUMNS(Category, Description, BingoMissionBoardId, BingoMissionBoardLocation),
      LINK_BY(MissionRewards, MissionId), LINK_BY(MissionQuiz, MissionId),
      LINK(BingoMissionBoard, BingoMissionBoardId));

std::optional<DateTime> Mission::NextMissionDateTime() {
  // Read once, so that every row is measured against the same moment.
  const DateTime now = Times::Now();
  // The filter comes first because the selector dereferences `StartAt`, which may be unset on a
  // row. With no start ahead the result is empty.
  return Seq::Min(Where([&](const Mission& mission) { return Term::IsAhead(mission.StartAt, now); }),
                  [](const auto& mission) { return *mission->StartAt; });
}

}  // namespace olvane
