#pragma once

#include <map>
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

  explicit HistoryBattleDataContainer(const Data& answer = {});

  // In the order of their ids.
  RecList<GuildBattleRewardItem> GetBattleRewardByHistory(const Rec<GuildBattleHistory>& history) const;

  Pager<GuildBattleHistory> History;
  // The ids of the reward sets, by the id of the history.
  std::map<std::int64_t, std::vector<std::int64_t>> RewardIdSet;
};

}  // namespace olvane
