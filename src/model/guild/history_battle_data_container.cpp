/*
 * Unpacks the answer about past battles into a page of histories, a list of ratings, reward set
 * ids by history and daily ratings by number. The constructor fills them all, and the two lookups
 * then only read.
 */
#include "model/guild/history_battle_data_container.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/guildbattle/guild_battle_reward_item.h"

namespace olvane {

RECORD(HistoryBattleDataContainer::HistoryRewardSet, COLUMNS(HistoryId, RewardIds));
RECORD(HistoryBattleDataContainer::DailyRating, COLUMNS(Ally, Enemy));

HistoryBattleDataContainer::HistoryBattleDataContainer(const Data& answer)
    : History(answer["histories"].As<Pager<GuildBattleHistory>>()),
      HistoryRatingList(answer["history_rating_list"].As<std::vector<std::optional<int>>>()) {
  // If a history id comes twice, the later set replaces the earlier one.
  for (const Rec<HistoryRewardSet>& set : answer["history_reward_set"].AsList<HistoryRewardSet>()) {
    RewardIdSet[set->HistoryId] = set->RewardIds;
  }
  // The keys stay text, as they are in the answer, which is why DailyRatingOf looks up the number
  // 3 as "3".
  for (const auto& [number, rating] : answer["daily_rating_hash"].ToObject()) {
    DailyRatings[number] = rating.As<DailyRating>();
  }
}

// Lets a caller ask, before building a container, whether the answer has histories at all.
bool HistoryBattleDataContainer::HasHistories(const Data& answer) { return answer["histories"].HasValue(); }

Rec<HistoryBattleDataContainer::DailyRating> HistoryBattleDataContainer::DailyRatingOf(int number) const {
  const auto found = DailyRatings.find(std::to_string(number));
  return found == DailyRatings.end() ? nullptr : found->second;
}

RecList<GuildBattleRewardItem> HistoryBattleDataContainer::GetBattleRewardByHistory(
    const Rec<GuildBattleHistory>& history) const {
  // The history must not be null. One without a reward set gives an empty list.
  const auto setIds = RewardIdSet.find(history->Id);
  if (setIds == RewardIdSet.end()) return {};
  // Matches the item's SetId, not its Id, so a single reward id can bring in several items.
  const auto items =
      GuildBattleRewardItem::Where([&](const auto& item) { return Seq::Contains(setIds->second, item->SetId); });
  return Seq::OrderBy(items, &IModel::Id);
}

}  // namespace olvane
