#pragma once

#include "model/guildbattle/ibattle_reward_item.h"

namespace olvane {

// A term in which a member's contribution to a guild battle earns an item on top of the guild's reward.
struct BravePointCampaign : Record<BravePointCampaign, IBattleRewardItem> {
  int ExchangeRate = 0;
  float FrontApBonus = 0;
  float BackApBonus = 0;
  bool RequireCombo = false;
  int Priority = 0;
  std::optional<DateTime> StartAt;
  std::optional<DateTime> EndAt;

  // The running campaign of the highest priority, or null. Both ends of a term count.
  static Rec<BravePointCampaign> FindInTerm();
};

}  // namespace olvane
