/*
 * Sends the region battle's requests. Each method posts its arguments as named parameters to its
 * own path, passes both callbacks on to `Post` and returns the request that it gets back. The
 * arguments are not checked or altered here, so callers must hand them over in the form the server
 * expects.
 */
#include "model/region/guild_region_battle_api.h"

#include "model/core/table.h"
#include "model/region/data_name.h"
#include "model/region/region_scores.h"

namespace olvane {

// Names its key explicitly, the same one under which `RegionData` reads the regions of the page.
RECORD(RegionBattle::GuildRegionBattleApi::RegionHistoryAnswer,
       COLUMN(RegionStatuses, RegionBattle::DataName::DATA_REGION_STATUSES));

}  // namespace olvane

namespace olvane::RegionBattle {

Request GuildRegionBattleApi::Index(OnSuccess ok, OnError fail) {
  return Post("guild_region_battle/index", {}, ok, fail);
}

Request GuildRegionBattleApi::DecideAttack(std::int64_t regionId, OnSuccess ok, OnError fail) {
  return Post("guild_region_battle/decide_attack", {{"region_id", regionId}}, ok, fail);
}

// The date goes out as the text given, so the caller does the formatting.
Request GuildRegionBattleApi::RegionHistory(const std::string& date, std::int64_t guildBattleScheduleId, OnSuccess ok,
                                            OnError fail) {
  return Post("guild_region_battle/region_history",
              {{"date", date}, {"guild_battle_schedule_id", guildBattleScheduleId}}, ok, fail);
}

Request GuildRegionBattleApi::FeaturedGuilds(OnSuccess ok, OnError fail) {
  return Post("guild_region_battle/featured_guilds", {}, ok, fail);
}

// An empty offset or limit is passed on as empty; no default is filled in here.
Request GuildRegionBattleApi::UnionMessages(std::optional<int> offset, std::optional<int> limit, OnSuccess ok,
                                            OnError fail) {
  return Post("guild_region_battle/union_messages", {{"offset", offset}, {"limit", limit}}, ok, fail);
}

// `kind` chooses between the two union talks, 1 or 2. Text and stamp id are both passed on,
// whichever of them the message uses.
Request GuildRegionBattleApi::Message(int kind, const std::string& text, std::optional<std::int64_t> stampId,
                                      std::optional<int> offset, std::optional<int> limit, OnSuccess ok, OnError fail) {
  return Post("guild_region_battle/message",
              {{"kind", kind}, {"text", text}, {"stamp_id", stampId}, {"offset", offset}, {"limit", limit}}, ok, fail);
}

// The guild's talk has a path of its own, so there is no `kind` to pass.
Request GuildRegionBattleApi::GuildMessage(const std::string& text, std::optional<std::int64_t> stampId,
                                           std::optional<int> offset, std::optional<int> limit, OnSuccess ok,
                                           OnError fail) {
  return Post("guild_region_battle/guild_message",
              {{"text", text}, {"stamp_id", stampId}, {"offset", offset}, {"limit", limit}}, ok, fail);
}

}  // namespace olvane::RegionBattle
