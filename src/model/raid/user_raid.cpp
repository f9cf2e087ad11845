/*
 * Works out a player's present RP and place on the reward ladders of a raid event. RP is stored
 * with the time of its last update, and what has come back since is computed on reading; nothing
 * is written here. A ladder is measured in points or defeated bosses, according to its kind. Its
 * fixed rungs come first, and past the highest one a loop reward repeats at a regular step.
 */
#include "model/raid/user_raid.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/sequences.h"
#include "framework/times.h"
#include "model/core/table.h"
#include "model/items/reward_loop.h"
#include "model/raid/raid_event.h"

namespace olvane {

namespace {

// Without fixed rewards it starts at 0.
RewardLoop LoopOf(const Rec<RaidEventReward>& lastFixed, const Rec<RaidEventReward>& loop) {
  return {lastFixed ? lastFixed->Point : 0, loop ? loop->Point : 0};
}

// Negative while the estimate of the server's clock lags behind a fresh stamp.
double SecondsSince(DateTime stamp) { return (Times::Now() - stamp).TotalSeconds(); }

}  // namespace

TABLE(UserRaid, "user_raids",
      COLUMNS(MaxRp, Id, RaidEventId, UserId, Rp, RpUpdatedAt, Point, DefeatedCount, SummonCount, RaidOrbRed,
              RaidOrbYellow, RaidOrbGreen, RaidOrbBlue, CheckedDefeatedCount),
      LINK(RaidEvent, RaidEventId), LINK(User, UserId));

// 0 stands for no regain, and both readers test for it before they divide.
int UserRaid::RegainInterval() const { return RaidEvent.Any() ? RaidEvent()->RpRecoverInterval : 0; }

int UserRaid::GetRPWithRegain() const {
  const int interval = RegainInterval();
  // RP at or above the maximum is returned as it stands, so a surplus is not cut down.
  if (Rp >= MaxRp || !RpUpdatedAt || interval <= 0) return Rp;
  // A clock that lags behind the stamp regains nothing, and takes back nothing the server wrote.
  const std::int64_t regained = std::max<std::int64_t>(TruncateToLong(SecondsSince(*RpUpdatedAt) / interval), 0);
  // With 3 of 10 RP, 300 seconds for one and 700 gone by, 2 have come back and the result is 5;
  // after 3000 seconds the maximum caps it at 10.
  return static_cast<int>(std::min<std::int64_t>(MaxRp, Rp + regained));
}

TimeSpan UserRaid::GetRegainRPSpan() const {
  const int interval = RegainInterval();
  if (!RpUpdatedAt || interval <= 0 || GetRPWithRegain() >= MaxRp) return TimeSpan::Zero();
  // At 700 seconds with an interval of 300, 100 of the current step have passed and 200 remain. A
  // stamp 5 seconds ahead of the clock gives 305.
  return TimeSpan::FromSeconds(interval - TruncateToInt(std::fmod(SecondsSince(*RpUpdatedAt), interval)));
}

std::int64_t UserRaid::SelectedKindPont(KIND kind) const {
  return kind == KIND::UserScore || kind == KIND::UserScoreLoop ? DefeatedCount : Point;
}

RecList<RaidEventReward> UserRaid::FixedRewards(KIND kind) const {
  if (!RaidEvent.Any()) return {};
  return RaidEvent()->SelectedKindRewards(kind);
}

Rec<RaidEventReward> UserRaid::LoopReward(KIND kind) const {
  return RaidEvent.Any() ? RaidEvent()->SelectedKindLoopReward(RaidEventReward::GetLoopKind(kind)) : nullptr;
}

Rec<RaidEventReward> UserRaid::GetLastReward(KIND kind) const {
  return RaidEvent.Any() ? RaidEvent()->SelectedKindLastReward(kind) : nullptr;
}

Rec<RaidEventReward> UserRaid::NextReward(KIND kind) const {
  const std::int64_t measure = SelectedKindPont(kind);
  // The first match in list order is taken and nothing is sorted here, so the nearest rung is
  // found only if the rewards come in ascending order of points.
  const auto fixed = Seq::FirstOrNull(FixedRewards(kind), [&](const auto& reward) { return reward->Point > measure; });
  return fixed ? fixed : LoopReward(kind);
}

// `nextReward` must not be null. A fixed rung at 1000 with a measure of 800 needs 200; a loop
// reward counts its steps from the highest fixed rung of its partner kind.
std::int64_t UserRaid::NextRewardNeedPoint(const Rec<RaidEventReward>& nextReward) const {
  const KIND kind = nextReward->KindEnum();
  const std::int64_t measure = SelectedKindPont(kind);
  if (!nextReward->IsLoop()) return nextReward->Point - measure;
  return LoopOf(GetLastReward(RaidEventReward::GetOnceKind(kind)), nextReward).UntilNext(measure);
}

Rec<RaidEventReward> UserRaid::PrevReward(KIND kind) const {
  const std::int64_t measure = SelectedKindPont(kind);
  const auto last = GetLastReward(kind);
  // Once the loop has paid, its reward is the latest one; until then the highest fixed rung below
  // the measure is.
  if (last && LoopOf(last, LoopReward(kind)).HasPaidBy(measure)) return LoopReward(kind);
  const auto passed = Seq::Where(FixedRewards(kind), [&](const auto& reward) { return reward->Point < measure; });
  return Seq::MaxBy(passed, &RaidEventReward::Point);
}

Rec<RaidEventReward> UserRaid::GotReward(KIND kind, std::int64_t getPoint) const {
  const std::int64_t measure = SelectedKindPont(kind);
  // The record must already include the gain, as the earlier standing is found by taking it away
  // again.
  const std::int64_t before = measure - getPoint;
  const auto last = GetLastReward(kind);
  if (!last || before >= last->Point) return GotLoopReward(kind, getPoint);
  // With a measure of 1200 after a gain of 300, the earlier standing was 900, so a rung at 1000
  // counts as reached. Where a gain passes several rungs, the last in list order is given.
  return Seq::LastOrNull(FixedRewards(kind),
                         [&](const auto& reward) { return before < reward->Point && reward->Point <= measure; });
}

Rec<RaidEventReward> UserRaid::GotLoopReward(KIND kind, std::int64_t getPoint) const {
  const std::int64_t measure = SelectedKindPont(kind);
  const RewardLoop loop = LoopOf(GetLastReward(kind), LoopReward(kind));
  // A step was crossed when less has gathered since the last one than was just gained. The test
  // for a positive step comes first, since a missing loop reward leaves it at 0.
  const bool crossedStep = loop.step > 0 && measure >= loop.start && loop.SinceLast(measure) < getPoint;
  return crossedStep ? LoopReward(kind) : nullptr;
}

}  // namespace olvane
