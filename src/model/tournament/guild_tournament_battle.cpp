/*
 * Maps the guild tournament's table and tells which of its stretches is running now.
 */
#include "model/tournament/guild_tournament_battle.h"

#include "model/core/table.h"

namespace olvane {

namespace {

// The clock is read once, so both bounds are tested against the same moment. If one stretch ends
// at 12:00 and the next starts then, exactly 12:00 belongs to the next alone.
bool InStretch(DateTime start, DateTime end) {
  const DateTime now = Times::Now();
  return start <= now && now < end;
}

}  // namespace

TABLE(GuildTournamentBattle, "guild_tournament_battles", COLUMNS(Id), MOMENTS(OpenAt, StartAt, EndAt, CloseAt),
      COLUMNS(RewardTimingAt, Label, Description, QualifyingStartAt, QualifyingEndAt, PredictStartAt, PredictEndAt,
              TournamentStartAt, TournamentEndAt));

bool GuildTournamentBattle::InQualifyingTerm() const { return InStretch(QualifyingStartAt, QualifyingEndAt); }
bool GuildTournamentBattle::InPredictTerm() const { return InStretch(PredictStartAt, PredictEndAt); }
bool GuildTournamentBattle::InTournamentTerm() const { return InStretch(TournamentStartAt, TournamentEndAt); }

}  // namespace olvane
