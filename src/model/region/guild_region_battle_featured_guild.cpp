/*
 * Reads the answer about featured guilds into the battle it belongs to and the list of guilds, and
 * logs an error if either is absent.
 */
#include "model/region/guild_region_battle_featured_guild.h"

#include "framework/debug.h"
#include "model/core/table.h"
#include "model/region/data_name.h"

namespace olvane {

using namespace RegionBattle;

RECORD(Feature, COLUMNS(Guild, GuildBattleHistory), COLUMN(GuildRegionBattleGuildScore, DataName::DATA_GUILD_SCORE));

GuildRegionBattleFeaturedGuild::GuildRegionBattleFeaturedGuild(const Data& answer)
    : UpdatedBattleInfo(answer[DataName::DATA_UPDATED_BATTLE_INFO].As<BattleInfo>()),
      Features(answer[DataName::DATA_FEATURES].As<std::optional<RecList<Feature>>>()) {
  // It only logs: the object is still built, so readers must check both members before using them.
  if (!UpdatedBattleInfo || !Features) Debug::LogError("活躍ギルドのデータがありません");
}

}  // namespace olvane
