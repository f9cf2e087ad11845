#pragma once

#include <string>

#include "model/core/ipage_link.h"
#include "model/core/record.h"
#include "model/missions/mission_kind.h"

namespace olvane {

// The definition of a daily or weekly mission, or of a panel of a bingo board.
struct GeneralMission : Record<GeneralMission>, IPageLink {
  using KIND = MISSION_KIND;
  using CATEGORY = MISSION_CATEGORY;

  std::string Label;
  int Kind = 0;
  std::string Unit;
  int Goal = 0;
  int Category = 0;
  std::int64_t BingoMissionBoardId = 0;
  int BingoMissionBoardLocation = 0;
  std::string Description;

  Many<struct GeneralMissionReward> GeneralMissionRewards;
  One<struct MissionQuiz> MissionQuiz;
  One<struct BingoMissionBoard> BingoMissionBoard;

  ENUM_COLUMN(Kind, KIND, MISSION_KIND_MEMBERS);
  ENUM_COLUMN(Category, CATEGORY, Normal, Rookie, BingoPanel);
  bool IsBattleMission() const { return IsBattleJoin() || IsBattleJoinChain() || IsBattleWin(); }
};

}  // namespace olvane
