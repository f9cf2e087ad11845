#include "model/guild/history_battle_data_container.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/guildbattle/guild_battle_reward_item.h"

namespace olvane {

RECORD(HistoryBattleDataContainer::HistoryRewardSet, COLUMNS(HistoryId, RewardIds));

HistoryBattleDataContainer::HistoryBattleDataContainer(const Data& answer)
    : History(answer["histories"].As<Pager<GuildBattleHistory>>()) {
  for (const Rec<HistoryRewardSet>& set : answer["history_reward_set"].AsList<HistoryRewardSet>()) {
    RewardIdSet[set->HistoryId] = set->RewardIds;
  }
}

RecList<GuildBattleRewardItem> HistoryBattleDataContainer::GetBattleRewardByHistory(
    const Rec<GuildBattleHistory>& history) const {
  const auto setIds = RewardIdSet.find(history->Id);
  if (setIds == RewardIdSet.end()) return {};
  const auto items =
      GuildBattleRewardItem::Where([&](const auto& item) { return Seq::Contains(setIds->second, item->SetId); });
  return Seq::OrderBy(items, &IModel::Id);
}

}  // namespace olvane
