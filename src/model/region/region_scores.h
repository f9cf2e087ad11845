#pragma once

#include "base/player_text.h"
#include "model/core/record.h"
#include "net/data.h"

namespace olvane::RegionBattle {

// A union's standing.
struct GuildRegionBattleUnionScore : Record<GuildRegionBattleUnionScore> {
  std::int64_t GuildRegionbattleId = 0;
  std::int64_t UnionId = 0;
  int RegionCount = 0;
  int TotalContestP = 0;
  int Rank = 0;
  PlayerText Tactics;
};

// A guild's standing, and the region that it attacks next.
struct GuildRegionBattleGuildScore : Record<GuildRegionBattleGuildScore> {
  std::int64_t GuildRegionBattleId = 0;
  std::int64_t GuildId = 0;
  std::int64_t UnionId = 0;
  int Point = 0;
  std::int64_t TotalBattleP = 0;
  int Rank = 0;  // 0 until it has one
  int WinCount = 0;
  int DrawCount = 0;
  int LoseCount = 0;
  OptionalId AttackRegionId;
};

// Who holds a region, and how hard each union contests it.
struct GuildRegionBattleRegionStatus : Record<GuildRegionBattleRegionStatus> {
  // A list names each region once.
  std::optional<std::int64_t> ListKey() const override { return GuildRegionBattleRegionId; }

  std::int64_t GuildRegionBattleRegionId = 0;
  OptionalId OwningUnionId;
  Data UnionContestP;  // points by union id in decimal

  // 0 for a union that is not listed.
  std::int64_t ContestPOf(std::int64_t unionId) const;
};

// A union's line while a screen ranks the unions.
struct UnionScore {
  UnionScore() = default;
  UnionScore(int unionId, std::int64_t contestP) : Id(unionId), ContestP(contestP) {}

  int Id = 0;
  int RegionCount = 0;
  std::int64_t ContestP = 0;
  int Rank = 0;
  int RankFactor = 0;
};

}  // namespace olvane::RegionBattle
