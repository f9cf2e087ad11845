#pragma once

#include "model/guildbattle/ibattle_reward_item.h"

namespace olvane {

// Which set of items a guild battle pays for one result, during one term.
struct GuildBattleReward : Record<GuildBattleReward> {
  NESTED_ENUM(WIN_KIND, Draw = 0, Win = 1, Lose = 2);
  NESTED_ENUM(EVENT_CATEGORY, Normal = 0, Rookie = 99);

  int EventCategory = 0;
  int WinKind = 0;
  // The range of the number of members who joined.
  int From = 0;
  int To = 0;
  DateTime StartAt;
  DateTime EndAt;
  std::int64_t SetId = 0;

  // The rows that are valid now. Both ends of a term count.
  static RecList<GuildBattleReward> FindsInTerm();

  ENUM_COLUMN(WinKind, WIN_KIND, Draw, Win, Lose);
  ENUM_COLUMN(EventCategory, EVENT_CATEGORY, Normal, Rookie);
  RecList<IBattleRewardItem> FindGuildBattleRewardItemList() const;
};

}  // namespace olvane
