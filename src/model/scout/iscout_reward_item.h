#pragma once

#include <optional>
#include <string>

#include "model/items/ireward.h"

namespace olvane {

// A reward of the scout event, for points or for scouting one orb often enough.
struct IScoutRewardItem : IReward {
  NESTED_ENUM(ICON_KIND, Card, Beast, Item, Position);

  int Kind = 0;
  int Point = 0;  // where the reward is given; for a repeating one, its interval
  std::optional<int> Amount;
  std::optional<int> Level;

  // The first kind whose id is set; `Card` when none is.
  virtual ICON_KIND IconKind() const;
  // The name of what `IconKind` stands for, so here an orb comes before an item. Empty when there is no such row.
  virtual std::string Label() const;
};

}  // namespace olvane
