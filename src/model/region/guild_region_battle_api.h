#pragma once

#include "model/core/record.h"
#include "net/api.h"

namespace olvane::RegionBattle {

struct GuildRegionBattleRegionStatus;

// The server's paths of the region battle.
struct GuildRegionBattleApi {
  // The kinds of `Message`.
  static constexpr int UNION_TALK = 1;
  static constexpr int UNION_MASTER_TALK = 2;

  static Request Index(OnSuccess ok = {}, OnError fail = {});
  static Request DecideAttack(std::int64_t regionId, OnSuccess ok = {}, OnError fail = {});
  // The answer of `RegionHistory`: how the regions stood after that battle.
  struct RegionHistoryAnswer : Record<RegionHistoryAnswer> {
    RecList<GuildRegionBattleRegionStatus> RegionStatuses;
  };

  // `date` is written "yyyy-MM-dd".
  static Request RegionHistory(const std::string& date, std::int64_t guildBattleScheduleId, OnSuccess ok = {},
                               OnError fail = {});
  static Request FeaturedGuilds(OnSuccess ok = {}, OnError fail = {});

  // These three answer with a RegionMessageData.
  static Request UnionMessages(std::optional<int> offset, std::optional<int> limit, OnSuccess ok = {},
                               OnError fail = {});
  static Request Message(int kind, const std::string& text, std::optional<std::int64_t> stampId,
                         std::optional<int> offset, std::optional<int> limit, OnSuccess ok = {}, OnError fail = {});
  static Request GuildMessage(const std::string& text, std::optional<std::int64_t> stampId, std::optional<int> offset,
                              std::optional<int> limit, OnSuccess ok = {}, OnError fail = {});
};

}  // namespace olvane::RegionBattle
