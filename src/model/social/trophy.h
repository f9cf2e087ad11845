#pragma once

#include "model/core/record.h"

namespace olvane {

// A medal that a guild can win.
struct Trophy : Record<Trophy> {
  NESTED_ENUM(KIND, Others, League, Bravery, Region, Ranking, Tournament = 6);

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

  ENUM_COLUMN(Kind, KIND, Others, League, Bravery, Region, Ranking, Tournament);
  std::int64_t PictureNumber() const { return ImageId.value_or(Id); }

  // The `ImageId` of the tournament medal for a placing; 0 when it wins none.
  static std::int64_t GetTournamentImageID(int placing);
};

}  // namespace olvane
