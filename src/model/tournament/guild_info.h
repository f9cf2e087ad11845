#pragma once

#include "base/player_text.h"
#include "model/core/record.h"

namespace olvane::TournamentBattle {

// A member of a guild in the bracket.
struct GuildMember : Record<GuildMember> {
  std::int64_t GuildUserId = 0;
  PlayerText Label;
  int Ap = 0;
  int MaxAp = 0;
  std::int64_t TotalAtkDfn = 0;
  bool IsRookie = false;
  int ServeP = 0;
  std::int64_t LeaderCardId = 0;
};

// One of the eight guilds in the bracket. The server sends its figures ready to show.
struct GuildInfo : Record<GuildInfo> {
  std::int64_t GuildId = 0;
  PlayerText Label;
  int QualifyingRank = 0;
  std::string DecimalRatingForDisplay;
  std::string EventRanks;
  std::string TotalBattleP;
  PlayerText LeaderLabel;
  std::int64_t LeaderCardId = 0;
  RecList<GuildMember> GuildMembers;

  // The first member who has the master's name, or null.
  Rec<GuildMember> LeaderMember() const;
};

}  // namespace olvane::TournamentBattle
