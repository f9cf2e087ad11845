/*
 * Places the number of times an orb has been won among that orb's rewards, for the reward just
 * reached, the next one and the previous one. Each method fetches the rows through `Rewards` and
 * compares them with `ScoutCount`. Fixed rewards are matched by their count, and the repeating one
 * through the series that `LoopOf` builds.
 */
#include "model/scout/user_scout_card.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/items/reward_loop.h"
#include "model/scout/scout_card.h"
#include "model/scout/scout_card_count_reward.h"

namespace olvane {

namespace {

using Reward = ScoutCardCountReward;

// Null when the orb has no repeating reward, which the callers pass on or test for.
Rec<Reward> LoopRow(const RecList<Reward>& rewards) { return Seq::FirstOrNull(rewards, &Reward::IsLoop); }

// It starts at the highest count of either kind, so a loop never begins before its own interval.
RewardLoop LoopOf(const RecList<Reward>& rewards) {
  const auto loop = LoopRow(rewards);
  // Fixed rewards at 3 and 5 with an interval of 10 start the series at 10; with an interval of 2
  // it starts at 5. Without rewards both numbers are 0.
  return {Seq::Max(rewards, &Reward::Point).value_or(0), loop ? loop->Point : 0};
}

}  // namespace

RECORD(UserScoutCard,
       COLUMNS(Text, EscapeSecs, Id, UserId, UserScoutId, ScoutCardId, Level, Hp, MaxHp, ScoutCount, ContinueCount,
               CardRewardCount, FailedCount, NormalSuccessCount, AppearedAt, BestScout, Stalking, StalkPenny),
       LINK(ScoutCard, ScoutCardId), LINK(UserScout, UserScoutId));

// An orb whose link finds no row has no rewards, since `FindByScoutCard` accepts null.
RecList<Reward> UserScoutCard::Rewards() const { return Reward::FindByScoutCard(ScoutCard()); }

bool UserScoutCard::isOnceReward() const {
  // The repeating row is left out because its `Point` is an interval; a high one would otherwise
  // pass for a fixed reward ahead.
  return Seq::Any(Rewards(), [&](const auto& reward) { return reward->IsOnce() && reward->Point > ScoutCount; });
}

Rec<Reward> UserScoutCard::GotReward() const {
  const auto fixed =
      Seq::FirstOrNull(Rewards(), [&](const auto& reward) { return reward->IsOnce() && reward->Point == ScoutCount; });
  // Where both fall on the same count, the fixed reward is given.
  return fixed ? fixed : GotLoopReward();
}

Rec<Reward> UserScoutCard::GotLoopReward() const {
  const auto rewards = Rewards();
  return LoopOf(rewards).PaysAt(ScoutCount) ? LoopRow(rewards) : nullptr;
}

Rec<Reward> UserScoutCard::NextReward() const {
  // With no fixed reward left, the repeating one is next, or null if there is none.
  if (!isOnceReward()) return LoopRow(Rewards());
  const auto ahead = Seq::Where(Rewards(), [&](const auto& reward) { return reward->Point > ScoutCount; });
  // The check above ensures at least one row ahead, so the list is not empty and `NextRewardCount`
  // can read the result. The smallest count is chosen, so the order of the rows does not matter.
  return Seq::MinBy(ahead, &Reward::Point);
}

int UserScoutCard::NextRewardCount() const {
  if (isOnceReward()) return NextReward()->Point - ScoutCount;
  return static_cast<int>(LoopOf(Rewards()).UntilNext(ScoutCount));
}

int UserScoutCard::PrevRewardCount() const {
  const auto rewards = Rewards();
  const RewardLoop loop = LoopOf(rewards);
  const auto passed = Seq::Where(rewards, [&](const auto& reward) { return reward->Point < ScoutCount; });
  // A series that has paid takes precedence over the rows passed on the way to it.
  const auto previous = loop.HasPaidBy(ScoutCount) ? LoopRow(rewards) : Seq::MaxBy(passed, &Reward::Point);
  // Nothing has been passed yet, so progress is measured from zero.
  if (!previous) return 0;
  return previous->IsLoop() ? static_cast<int>(loop.LastGoal(ScoutCount)) : previous->Point;
}

}  // namespace olvane
