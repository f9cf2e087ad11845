#pragma once

#include "model/guildbattle/ibattle_reward_item.h"

namespace olvane {

// One item of a set of guild battle rewards.
struct GuildBattleRewardItem : Record<GuildBattleRewardItem, IBattleRewardItem> {
  std::int64_t SetId = 0;
  std::optional<int> RookieSupportBonusRate;

  // What a past battle paid: more when a rookie took part.
  int PaidAmount(bool isRookieJoined) const {
    return Amount * (isRookieJoined ? RookieSupportBonusRate.value_or(1) : 1);
  }
};

}  // namespace olvane
