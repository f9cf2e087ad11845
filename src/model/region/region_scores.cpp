/*
 * Describes how the standings of unions, guilds and regions are read, and looks up a union's
 * points in a region.
 */
#include "model/region/region_scores.h"

#include "model/core/table.h"

namespace olvane {

RECORD(RegionBattle::GuildRegionBattleUnionScore,
       COLUMNS(Id, GuildRegionbattleId, UnionId, RegionCount, TotalContestP, Rank, Tactics));
RECORD(RegionBattle::GuildRegionBattleGuildScore,
       COLUMNS(Id, GuildRegionBattleId, GuildId, UnionId, Point, TotalBattleP, Rank, WinCount, DrawCount, LoseCount,
               AttackRegionId));
RECORD(RegionBattle::GuildRegionBattleRegionStatus, COLUMNS(GuildRegionBattleRegionId, OwningUnionId, UnionContestP));

std::int64_t RegionBattle::GuildRegionBattleRegionStatus::ContestPOf(std::int64_t unionId) const {
  // The points are keyed by text, so union 3 is looked up as "3".
  return UnionContestP[std::to_string(unionId)].ToLong();
}

}  // namespace olvane
