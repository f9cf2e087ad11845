#pragma once

#include "model/core/record.h"

namespace olvane {

// A guild's battle statistics: since its founding, in the current period, and this week.
struct GuildSummary : Record<GuildSummary> {
  static constexpr auto DEFAULT_RATING = "----";

  DateTime BattleTermFrom;
  DateTime BattleTermTo;
  int WinsCount = 0;
  int LosesCount = 0;
  int DrawsCount = 0;
  int CurrentWinsCount = 0;
  int CurrentLosesCount = 0;
  int CurrentDrawsCount = 0;
  int WeeklyWinsCount = 0;
  int WeeklyLosesCount = 0;
  int WeeklyDrawsCount = 0;
  std::int64_t MaxGainedBp = 0;
  std::int64_t MaxDamage = 0;
  std::int64_t GuildId = 0;
  int AttendCount = 0;
  int CurrentAttendCount = 0;
  int WeeklyAttendCount = 0;
  int MaxRating = 0;  // in hundredths

  One<struct Guild> Guild;

  // As shown; dashes while the guild's rating is provisional.
  std::string GetMaxRating() const;
};

}  // namespace olvane
