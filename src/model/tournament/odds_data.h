#pragma once

#include "model/core/record.h"

namespace olvane::TournamentBattle {

// The odds that one guild ends in one place.
struct OddsData : Record<OddsData> {
  int TournamentRank = 0;
  std::int64_t GuildId = 0;
  float Odds = 0;

  // The server has not yet worked out all of these.
  static bool IsEmpty(const RecList<OddsData>& odds);
  // "2.5", "153", at most "999"; "?" while the odds are empty.
  static std::string Text(float odds, bool isOddsEmpty);
};

// How the player's prediction of one place turned out.
struct PredictResult : Record<PredictResult> {
  int Rank = 0;
  std::int64_t BetGuildId = 0;
  std::int64_t ResultGuildId = 0;
  float Odds = 0;
};

}  // namespace olvane::TournamentBattle
