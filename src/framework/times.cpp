#include "framework/times.h"

#include <algorithm>

#include "base/per_run.h"
#include "base/wall_clock.h"
#include "engine/frame_rate.h"
#include "engine/scene/clock.h"
#include "framework/date_time_util.h"

namespace olvane::Times {
namespace {

struct ServerClock {
  DateTime serverTime = DateTime::Now();
  Stopwatch sw;
};

PerRun<ServerClock> serverClock;

}  // namespace

DateTime Now() {
  return serverClock->serverTime.AddTicks(serverClock->sw.ElapsedMilliseconds() * TimeSpan::TICKS_PER_MILLISECOND);
}

void SetServerTime(DateTime serverTime) {
  serverClock->sw.Restart();
  serverClock->serverTime = serverTime;
}

DateTime Happened(DateTime at) { return std::min(at, Now()); }

std::int64_t HappenedUnixTime(DateTime at) { return DateTimeUtil::UnixTime(Happened(at)); }

std::int64_t HappenedUnixTime(std::int64_t seconds) { return std::min(seconds, DateTimeUtil::UnixTime(Now())); }

bool IsBelievableStamp(std::int64_t milliseconds) {
  // Clocks of the server's machines and the stopwatch that carries its time between answers differ by this at most.
  constexpr std::int64_t MARGIN_MILLISECONDS = 60'000;
  return milliseconds <= DateTimeUtil::UnixTimeMilliseconds(Now()) + MARGIN_MILLISECONDS;
}

namespace {

DateTime InGameZone(DateTime at) { return DateTime((at.ToUniversalTime() + GAME_UTC_OFFSET).Ticks()); }

}  // namespace

TimeSpan GameTimeOfDay(DateTime at) { return InGameZone(at).TimeOfDay(); }

DateTime TodayAt(DateTime at) {
  const DateTime wall = InGameZone(Now()).Date() + GameTimeOfDay(at);
  return DateTime((wall - GAME_UTC_OFFSET).Ticks(), DateTimeKind::Utc).ToLocalTime();
}

TimeSpan UntilDaily(DateTime at, DateTime now) {
  return (GameTimeOfDay(at) < GameTimeOfDay(now) ? at.AddDays(1) : at) - now;
}

int DaysFrom(DateTime from) { return (Now() - from).Days() + 1; }

bool OutOfFrame() {
  constexpr float BUDGET = 0.75f;
  return Clock::DeltaTime() > 1.0f / static_cast<float>(FrameRate::Target()) * BUDGET;
}

}  // namespace olvane::Times
