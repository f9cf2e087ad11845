#pragma once

#include <string>

#include "model/core/ipage_link.h"
#include "model/core/record.h"
#include "model/missions/mission_kind.h"

namespace olvane {

// A goal that runs for an event season. The one of kind CompleteSeasonMission is reached by finishing the others.
struct SeasonMission : Record<SeasonMission>, IPageLink {
  using KIND = MISSION_KIND;
  using CATEGORY = MISSION_CATEGORY;

  std::string Label;
  int Kind = 0;
  std::string Unit;
  int Goal = 0;
  int Category = 0;
  bool Daily = false;
  bool Weekly = false;
  bool OneTime = false;
  DateTime TermFrom;
  DateTime TermTo;
  int VersionNumber = 0;  // of the season's header picture

  Many<struct SeasonMissionReward> SeasonMissionRewards;

  // A term includes its start but not its end.
  static bool ExistCurrentMission();

  ENUM_COLUMN(Kind, KIND, MISSION_KIND_MEMBERS);
  ENUM_COLUMN(Category, CATEGORY, Normal, Rookie, BingoPanel);
};

}  // namespace olvane
