#pragma once

#include "model/masters/event_term_record.h"

namespace olvane {

// A term of the ranking battle, which may run together with a king dragon event.
struct GuildRankingBattle : EventTermRecord<GuildRankingBattle> {
  OptionalId GuildBattleEventKingId;
  std::string Label;
  std::string Description;
  std::optional<int> Kind;
  std::optional<float> Factor;

  // The king event that names this battle, whatever `GuildBattleEventKingId` says.
  One<struct GuildBattleEventKing> GuildBattleEventKing;

  RecList<struct EventStory> Stories() const;
};

}  // namespace olvane
