/*
 * Registers the unions, the regions and the unions' region orders as tables, and links each region
 * to its default and its home union by separate id columns.
 */
#include "model/region/guild_region_battle_region.h"

#include "model/core/table.h"

namespace olvane {

TABLE(GuildRegionBattleUnion, "guild_region_battle_unions", COLUMNS(Id, Label));
TABLE(GuildRegionBattleRegion, "guild_region_battle_regions",
      COLUMNS(Id, Label, DisplayNumber, X, Y, DefaultUnionId, HomeUnionId), LINK(DefaultUnion, DefaultUnionId),
      LINK(HomeUnion, HomeUnionId));
TABLE(GuildRegionBattleRegionOrder, "guild_region_battle_region_orders", COLUMNS(Id, UnionId, RegionOrder));

}  // namespace olvane
