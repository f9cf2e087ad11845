#include "tests/support/world_figures.h"

#include "events/region/guild_region_battle_ctrl.h"
#include "server/region_battle.h"

namespace olvane {
namespace {

// The standing of the union whose panel holds the label: the panels stand in the order of the unions.
std::optional<std::int64_t> UnionPanel(const Seen& seen, const char* column) {
  const Ref<RegionBattle::GuildRegionBattleUnionInfoCtrl> panel =
      seen.Row<RegionBattle::GuildRegionBattleUnionInfoCtrl>();
  if (!panel) return std::nullopt;
  const server::List unions = server::UnionStandings(seen.world);
  const auto at = static_cast<std::size_t>(panel->Object()->SiblingIndex());
  return at < unions.size() ? std::optional(unions[at][column].Int()) : std::nullopt;
}

WORLD_FIGURES {
  return {
      // Each union's regions and contest points on the top of the region battle, and the own guild's rank.
      {"haveRegionCountLabel", "", [](const Seen& seen) { return UnionPanel(seen, "region_count"); }},
      {"contestPointLabel", "guildRegionBattleUnionInfoList",
       [](const Seen& seen) { return UnionPanel(seen, "total_contest_p"); }},
      {"rankLabel", "guildRegionBattleGuildInfoCtrl",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* member = seen.world["guild_users"].FindBy({{"user_id", seen.me}});
         const server::Row* score =
             member ? seen.world["guild_region_battle_guild_scores"].FindBy({{"guild_id", (*member)["guild_id"]}})
                    : nullptr;
         return score ? std::optional((*score)["rank"].Int()) : std::nullopt;
       }},
  };
}

}  // namespace
}  // namespace olvane
