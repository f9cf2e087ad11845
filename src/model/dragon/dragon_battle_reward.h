#pragma once

#include "model/items/ireward.h"

namespace olvane {

struct UserDragonBattle;

// A reward for the dragon points of a term: one of its steps, or the one that repeats after them.
struct DragonBattleReward : Record<DragonBattleReward, IReward> {
  NESTED_ENUM(KIND, User = 1, Guild = 2, UserLoop = 3, GuildLoop = 4);

  int Kind = 0;
  int Point = 0;  // the goal; for a repeating reward, its interval
  std::optional<int> Amount;
  std::optional<int> Level;
  OptionalId PositionId;
  bool Extra = false;
  std::int64_t DragonBattleTermId = 0;
  std::optional<int> Step;  // from 1; none for a repeating reward

  One<struct Position> Position;
  One<struct DragonBattleTerm> DragonBattleTerm;

  // Empty outside a term.
  static RecList<DragonBattleReward> CurrentDragonBattleRewards();
  // The player's next step, else the repeating reward.
  static Rec<DragonBattleReward> GetRewardInProgress();

  ENUM_COLUMN(Kind, KIND, User, Guild, UserLoop, GuildLoop);
  // The points of the goal before this one, where its gauge starts.
  int GetLastGoaledRewardPoint(const Rec<UserDragonBattle>& progress) const;
  // A repeating reward's goal is a step past the last, beyond what a point holds when the points are near its most.
  std::int64_t GetGoalPoint(const Rec<UserDragonBattle>& progress) const;
};

}  // namespace olvane
