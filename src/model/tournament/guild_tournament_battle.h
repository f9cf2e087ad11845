#pragma once

#include "model/masters/event_term_record.h"

namespace olvane {

// A guild tournament. Its term holds three stretches, qualifying, prediction and the main battle, each of which
// includes its start and excludes its end.
struct GuildTournamentBattle : EventTermRecord<GuildTournamentBattle> {
  std::string Label;
  std::string Description;
  DateTime QualifyingStartAt;
  DateTime QualifyingEndAt;
  DateTime PredictStartAt;
  DateTime PredictEndAt;
  DateTime TournamentStartAt;
  DateTime TournamentEndAt;

  bool InQualifyingTerm() const;
  bool InPredictTerm() const;
  bool InTournamentTerm() const;

  // The first two turn false when the stretch before has ended, not when their own begins.
  bool BeforePredictTerm() const { return Times::Now() < QualifyingEndAt; }
  bool BeforeTournamentTerm() const { return Times::Now() < PredictEndAt; }
  bool BeforeEndTerm() const { return EndAt && Times::Now() < *EndAt; }
};

}  // namespace olvane
