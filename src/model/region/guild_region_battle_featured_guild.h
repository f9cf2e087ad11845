#pragma once

#include "model/guild/guild.h"
#include "model/guildbattle/guild_battle_history.h"
#include "model/region/battle_info.h"
#include "model/region/region_scores.h"

namespace olvane::RegionBattle {

// A guild that stood out in a battle.
struct Feature : Record<Feature> {
  Rec<olvane::Guild> Guild;
  Rec<RegionBattle::GuildRegionBattleGuildScore> GuildRegionBattleGuildScore;
  Rec<olvane::GuildBattleHistory> GuildBattleHistory;
};

// The featured guilds of the latest battle.
struct GuildRegionBattleFeaturedGuild {
  explicit GuildRegionBattleFeaturedGuild(const Data& answer);

  Rec<BattleInfo> UpdatedBattleInfo;
  std::optional<RecList<Feature>> Features;  // by guild rank, with a null entry for a rank that has none
};

}  // namespace olvane::RegionBattle
