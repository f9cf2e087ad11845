#pragma once

#include "model/core/record.h"

namespace olvane {

// A grid of mission panels. Each completed line pays a reward, and the whole board another.
struct BingoMissionBoard : Record<BingoMissionBoard> {
  std::int64_t ParentId = 0;
  int ImageVersion = 0;  // of the panels' pictures
  DateTime StartAt;
  DateTime EndAt;

  Many<struct Mission> Missions;
  Many<struct GeneralMission> GeneralMissions;
  Many<struct BingoMissionBoardReward> BingoMissionBoardRewards;

  // The introduction, which all boards share.
  static RecList<struct EventStory> Stories();

  // The panels in board order. The server numbers them from 1.
  RecList<Mission> BoardLocationMissions() const;
};

}  // namespace olvane
