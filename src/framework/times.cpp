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

Wait UntilNextSecond() {
  constexpr std::int64_t second = TimeSpan::TICKS_PER_SECOND;
  const std::int64_t from = Now().Ticks() / second;
  const double latest = Clock::RealTime() + 1;
  // Looked at each frame by the server's clock itself: a wait of scene or real seconds ends by the frame's clock, which
  // stood a frame behind it, and a scene's slowed or hurried time would turn the counts off the beat. An answer sets
  // the clock again, a little back as often as not: any other second ends the wait, and a second of the device's at
  // the latest, so that a clock set back by answers that come faster than it turns holds no count still.
  return Until([from, latest] { return Now().Ticks() / second != from || Clock::RealTime() >= latest; });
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
