#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/core/pager.h"
#include "model/guildbattle/guild_battle_history.h"

namespace olvane {

struct GuildBattleRewardItem;

// The answer of `MyGuildsApi::Histories`: a page of past battles, and what each paid.
struct HistoryBattleDataContainer {
  struct HistoryRewardSet : Record<HistoryRewardSet> {
    std::int64_t HistoryId = 0;
    std::vector<std::int64_t> RewardIds;
  };

  // The ratings of the two guilds after one of today's battles.
  struct DailyRating : Record<DailyRating> {
    std::optional<int> Ally;
    std::optional<int> Enemy;
  };

  explicit HistoryBattleDataContainer(const Data& answer = {});
  // Whether the answer lists the guild's battles at all.
  static bool HasHistories(const Data& answer);

  // The ratings of today's battles, by their number counted from 1 in the order of their start.
  Rec<DailyRating> DailyRatingOf(int number) const;

  // In the order of their ids.
  RecList<GuildBattleRewardItem> GetBattleRewardByHistory(const Rec<GuildBattleHistory>& history) const;

  Pager<GuildBattleHistory> History;
  // The ids of the reward sets, by the id of the history.
  std::map<std::int64_t, std::vector<std::int64_t>> RewardIdSet;
  // The guild's rating after each battle of `History`.
  std::vector<std::optional<int>> HistoryRatingList;
  std::map<std::string, Rec<DailyRating>> DailyRatings;
};

}  // namespace olvane
