#pragma once

#include "model/masters/event_term_record.h"

namespace olvane {

// A term in which guilds fight a king dragon instead of each other.
struct GuildBattleEventKing : EventTermRecord<GuildBattleEventKing> {
  std::int64_t GuildRankingBattleId = 0;
  std::string Label;
  std::string Description;
  std::optional<int> Kind;
  std::optional<int> LimitRecoverAp;

  One<struct GuildRankingBattle> GuildRankingBattle;

  static bool IsOpen(DateTime time = Times::Now());
  // The running event's AP ceiling, or else the player's own.
  static int MaxAp();
};

}  // namespace olvane
