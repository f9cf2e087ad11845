/*
 * Binds the rewards of guild battles, lists those whose term holds now and collects the items of a
 * reward's set.
 */
#include "model/guildbattle/guild_battle_reward.h"

#include "framework/times.h"
#include "model/core/table.h"
#include "model/guildbattle/guild_battle_reward_item.h"

namespace olvane {

TABLE(GuildBattleReward, "guild_battle_rewards", COLUMNS(Id, EventCategory, WinKind, From, To), MOMENTS(StartAt, EndAt),
      COLUMNS(SetId));

RecList<GuildBattleReward> GuildBattleReward::FindsInTerm() {
  return Where(
      [now = Times::Now()](const GuildBattleReward& reward) { return Term::Holds(reward.StartAt, reward.EndAt, now); });
}

RecList<IBattleRewardItem> GuildBattleReward::FindGuildBattleRewardItemList() const {
  // Items are joined by `SetId` and not by the reward's id, so rewards that share a set give the
  // same items.
  const auto items = GuildBattleRewardItem::AllBy("SetId", SetId);
  // Builds a new list because a list of the derived type does not convert to one of the base type
  // as a whole.
  return {items.begin(), items.end()};
}

}  // namespace olvane
