/*
 * Works out where the player stands in the running capture event. Both reward lookups compare
 * against `CapturePoint`, so points not yet sent already count. They and the due time of the next
 * rare slime begin from `CaptureEvent::CurrentEvent` and give nothing without one.
 */
#include "model/capture/user_capture.h"

#include "base/sequences.h"
#include "framework/game_day.h"
#include "framework/times.h"
#include "model/capture/capture_event.h"
#include "model/capture/capture_reward.h"
#include "model/core/table.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/preferences/setting_home.h"

namespace olvane {

TABLE(UserCapture, "user_captures",
      COLUMNS(FeverAt, FeverTo, Combo, FirstComboAt, LastComboUserId, PointScale, IsMaxScale, RareToken,
              AppearLotteryRateTimes, IsMaxAppearLotteryRate, RestLotteryCount, LotteryToken, Id, EventId, UserId,
              Point, SlimeCount, CheckedPoint, LastRareCapturedAt, TotalLotteryCount, LastLotteryCountResetAt),
      LINK(User, UserId));

int UserCapture::CapturePoint() const { return Point + Setting::Home::SavedCaptureP(); }

Rec<CaptureReward> UserCapture::PrevCaptureReward() const {
  const Rec<CaptureEvent> event = CaptureEvent::CurrentEvent();
  if (!event) return nullptr;
  // Highest first, so the first reward within the points is the last one reached.
  const auto rewards = Seq::OrderByDescending(event->CaptureRewardsOfUser(), &CaptureReward::Point);
  if (rewards.empty()) return nullptr;

  const int points = CapturePoint();
  const Rec<CaptureReward> loop = event->CaptureRewardOfUserLoop();
  // The repeating reward starts one full step above the top one: with 1000 at the top and a step
  // of 300, 1299 points still give the top reward and 1300 the repeating one. The sum is 64-bit so
  // that two large ints cannot overflow.
  if (loop && points >= std::int64_t{rewards.front()->Point} + loop->Point) return loop;
  return Seq::FirstOrNull(rewards, [&](const auto& reward) { return reward->Point <= points; });
}

Rec<CaptureReward> UserCapture::NextCaptureReward() const {
  const Rec<CaptureEvent> event = CaptureEvent::CurrentEvent();
  if (!event) return nullptr;
  // Strictly above: a reward reached exactly counts as the previous one.
  const auto isAhead = [points = CapturePoint()](const auto& reward) { return reward->Point > points; };
  const Rec<CaptureReward> next = Seq::FirstOrNull(event->CaptureRewardsOfUser(), isAhead);
  return next ? next : event->CaptureRewardOfUserLoop();
}

bool UserCapture::IsFever() const { return FeverTo && Times::Now() < *FeverTo; }

std::optional<DateTime> UserCapture::NextRareCaptureAt() const {
  const Rec<CaptureEvent> event = CaptureEvent::CurrentEvent();
  if (!event || RareToken) return std::nullopt;

  // Before the first capture, the hours run from the event's start. A capture at 10:00 makes 16:00
  // due.
  DateTime due = LastRareCapturedAt.value_or(event->TermFrom).AddHours(RARE_APPEAR_HOURS);
  for (const auto& slot : GuildBattleSchedule::All()) {
    // A time moved to a slot's end is tested again against the slots after it.
    if (Extentions::InBetween(due, slot->JoinBlockAt(), slot->MaxLossTimeEndAt())) due = slot->MaxLossTimeEndAt();
  }
  if (event->TermTo < due) return std::nullopt;
  return due;
}

}  // namespace olvane
