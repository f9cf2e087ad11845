/*
 * Maps the bingo board table to records with their missions and rewards, and supplies the
 * introduction's story lines and the missions sorted by board location.
 */
#include "model/campaigns/bingo_mission_board.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/events/event_story.h"
#include "model/missions/mission.h"

namespace olvane {
namespace {

// Takes the place of an event's own id, since these lines belong to no board row.
constexpr int STORY_EVENT_ID = 1;

}  // namespace

TABLE(BingoMissionBoard, "bingo_mission_boards", COLUMNS(Id, ParentId, ImageVersion, StartAt, EndAt),
      LINK_BY(Missions, BingoMissionBoardId), LINK_BY(GeneralMissions, BingoMissionBoardId),
      LINK_BY(BingoMissionBoardRewards, BingoMissionBoardId));

RecList<EventStory> BingoMissionBoard::Stories() {
  return EventStory::Lines(STORY_EVENT_ID, EventStory::StoryNameEnum::Bingo_Panel);
}

RecList<Mission> BingoMissionBoard::BoardLocationMissions() const {
  return Seq::OrderBy(Missions(), &Mission::BingoMissionBoardLocation);
}

}  // namespace olvane
