/*
 * Works out the player's current standing in the scout event from the stored row and the clock.
 * SP, the fever and the power-up are computed at each call from a start moment and a duration, so
 * nothing has to tick in between. The reward methods place `Point` among the event's fixed rewards
 * first and in the repeating series after the last of them. `LoopOf` builds that series for all of
 * them, which keeps their answers in step.
 */
#include "model/scout/user_scout.h"

#include <algorithm>

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/guild/guild_user.h"
#include "model/items/reward_loop.h"
#include "model/scout/scout_reward.h"
#include "model/user/user.h"

namespace olvane {

namespace {

// It never pays when the event lacks a fixed or a repeating reward.
RewardLoop LoopOf(const ScoutEvent& event) {
  // The series starts at the last fixed reward, and the `Point` of the repeating reward is its
  // interval.
  const auto last = event.LastReward();
  const auto loop = event.UserLoopReward();
  return last && loop ? RewardLoop{last->Point, loop->Point} : RewardLoop{};
}

}  // namespace

TABLE(UserScout, "user_scouts",
      COLUMNS(MaxSp, FeverSecs, SpecialSecs, SpRecoverInterval, SpecialUserId, SpecialUsedAt, Id, UserId, Sp,
              SpUpdatedAt, Point, PickUpItemId, PickUpAmount, PickUpSp, ScoutsCount, FeverKind, FeveredAt,
              LastAppearedAt),
      LINK(User, UserId));

int UserScout::SpNow() const {
  // Without a start moment nothing can have been regained, so the stored value stands as it is.
  if (!SpUpdatedAt) return Sp;
  // An interval of zero or less counts as full, which also keeps the division below from dividing
  // by zero.
  if (Sp >= MaxSp || SpRecoverInterval <= 0) return MaxSp;
  // A device clock behind the stamp gives a negative span; it counts as no time, so SP is never
  // taken away.
  const TimeSpan elapsed = std::max(Times::Now() - *SpUpdatedAt, TimeSpan::Zero());
  // Only whole intervals count: with 3 SP, an interval of 60 seconds and 150 seconds gone, 2 are
  // regained, which makes 5.
  const std::int64_t regained = elapsed.Ticks() / (SpRecoverInterval * TimeSpan::TICKS_PER_SECOND);
  // The cap is applied in 64 bits before the cast, so a very long absence cannot overflow the
  // `int`.
  return static_cast<int>(std::min<std::int64_t>(Sp + regained, MaxSp));
}

std::optional<DateTime> UserScout::FeverEndAt() const {
  if (!FeveredAt) return std::nullopt;
  return FeveredAt->AddSeconds(FeverSecs);
}

// The end itself is no longer fever.
bool UserScout::IsFever() const { return FeveredAt && Times::Now() < FeverEndAt(); }

std::optional<DateTime> UserScout::SpecialEndAt() const {
  if (!SpecialUsedAt) return std::nullopt;
  return SpecialUsedAt->AddSeconds(SpecialSecs);
}

bool UserScout::IsSpecial() const { return SpecialUsedAt && Times::Now() < SpecialEndAt(); }

// The first test matters: without it an empty id would go on to the comparison and need a current
// player.
bool UserScout::SpecialUserMyself() const { return SpecialUserId && SpecialUserId == olvane::User::Me()->Id; }

std::optional<PlayerText> UserScout::SpecialUserName() const {
  if (!SpecialUserId) return std::nullopt;
  // The name comes from the guild member rows, so a user who is not among them has none.
  const auto member = GuildUser::First([&](const GuildUser& each) { return each.UserId == SpecialUserId; });
  if (!member) return std::nullopt;
  return member->Label;
}

bool UserScout::isOnceReward(const Rec<ScoutEvent>& event) const {
  const auto last = event->LastReward();
  // At exactly the last fixed reward this is already false. The event must not be null.
  return last && last->Point > Point;
}

Rec<ScoutReward> UserScout::GotReward(const Rec<ScoutEvent>& event) const {
  const auto fixed = Seq::FirstOrNull(event->UserRewards(), [&](const auto& reward) { return reward->Point == Point; });
  // A fixed reward wins over the repeating one at the same points.
  return fixed ? fixed : GotLoopReward(event);
}

Rec<ScoutReward> UserScout::GotLoopReward(const Rec<ScoutEvent>& event) const {
  return LoopOf(*event).PaysAt(Point) ? event->UserLoopReward() : nullptr;
}

Rec<ScoutReward> UserScout::PrevReward(const Rec<ScoutEvent>& event) const {
  if (!event) return nullptr;
  // Once the series has paid, the repeating reward is the latest, whatever fixed ones lie behind.
  if (LoopOf(*event).HasPaidBy(Point)) return event->UserLoopReward();
  // Strictly less: with rewards at 100 and 200 and 200 points, the previous one is at 100, while
  // `GotReward` gives the one at 200.
  const auto passed = Seq::Where(event->UserRewards(), [&](const auto& reward) { return reward->Point < Point; });
  return Seq::MaxBy(passed, &ScoutReward::Point);
}

Rec<ScoutReward> UserScout::NextReward(const Rec<ScoutEvent>& event) const {
  if (!event) return nullptr;
  // Takes the first match in list order, not the smallest, so the result is the nearest goal when
  // the rows rise in points.
  const auto fixed = Seq::FirstOrNull(event->UserRewards(), [&](const auto& reward) { return reward->Point > Point; });
  return fixed ? fixed : event->UserLoopReward();
}

int UserScout::NextRewardCount(const Rec<ScoutEvent>& event) const {
  // `isOnceReward` has proved that a fixed reward lies ahead, so `NextReward` is not null here.
  if (isOnceReward(event)) return NextReward(event)->Point - Point;
  const RewardLoop loop = LoopOf(*event);
  return Point > loop.start ? static_cast<int>(loop.UntilNext(Point)) : 0;
}

int UserScout::PrevRewardCount(const Rec<ScoutEvent>& event) const {
  const auto previous = PrevReward(event);
  // A null event ends here too, before `LoopOf` would dereference it.
  if (!previous) return 0;
  // The repeating reward's own `Point` is just its interval, so the total at which it last paid
  // has to be computed.
  return previous->IsUserLoop() ? static_cast<int>(LoopOf(*event).LastGoal(Point)) : previous->Point;
}

}  // namespace olvane
