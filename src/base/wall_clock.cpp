/*
 * Reads the system's clocks, or the ManualWallClock that manualClock points to: the WallClock
 * functions look there first on each call. A new manual clock puts itself in that pointer and
 * keeps the one before it, which its destructor puts back, so nested clocks must end in the
 * reverse order of their making.
 */
#include "base/wall_clock.h"

#include <chrono>
#include <ctime>

namespace olvane {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;

// Stands for the device rather than the game, so it is not a PerRun: time goes on across a restart.
std::atomic<ManualWallClock*> manualClock = nullptr;

template <class Clock>
TimeSpan SinceEpoch() {
  return TimeSpan(std::chrono::duration_cast<Ticks>(Clock::now().time_since_epoch()).count());
}

}  // namespace

DateTime WallClock::UtcNow() {
  if (const ManualWallClock* manual = manualClock) return manual->UtcNow();
  return DateTime::UnixEpoch() + SinceEpoch<std::chrono::system_clock>();
}

TimeSpan WallClock::Monotonic() {
  if (const ManualWallClock* manual = manualClock) return manual->Elapsed();
  return SinceEpoch<std::chrono::steady_clock>();
}

TimeSpan WallClock::UtcOffset(DateTime utc) {
  if (const ManualWallClock* manual = manualClock) return manual->UtcOffset();
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TICKS_PER_SECOND;
  std::tm local{};
  // A moment that cannot be converted gets an offset of zero.
  if (!localtime_r(&seconds, &local)) return {};
  return TimeSpan(local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND);
}

ManualWallClock::ManualWallClock(DateTime start, TimeSpan utcOffset) : utcOffset(utcOffset), previous(manualClock) {
  Set(start);
  manualClock = this;
}

ManualWallClock::~ManualWallClock() { manualClock = previous; }

void ManualWallClock::Advance(TimeSpan span) {
  utcTicks += span.Ticks();
  elapsedTicks += span.Ticks();
}

void ManualWallClock::Set(DateTime now) {
  // With a zone of +9 hours, 09:00 not marked UTC is stored as 00:00 UTC.
  utcTicks = (now.Kind() == DateTimeKind::Utc ? now : now - utcOffset).Ticks();
}

}  // namespace olvane
