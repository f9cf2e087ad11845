#pragma once

#include "model/core/record.h"

namespace olvane {

// A medal that a player can win.
struct Title : Record<Title> {
  NESTED_ENUM(KIND, Others, League, Bravery, Region, Ranking, RescueRanking, Tournament);

  std::string Label;
  std::string Description;
  std::int64_t IconId = 0;
  OptionalId ImageId;
  std::int64_t LeagueGradeId = 0;
  int VersionNumber = 0;
  std::optional<int> EventNumber;  // the edition printed on the medal
  std::optional<int> Kind;

  One<struct Icon> Icon;
  One<struct LeagueGrade> LeagueGrade;

  ENUM_COLUMN(Kind, KIND, Others, League, Bravery, Region, Ranking, RescueRanking, Tournament);
  std::int64_t PictureNumber() const { return ImageId.value_or(Id); }
};

}  // namespace olvane
