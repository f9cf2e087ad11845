#pragma once

#include <atomic>

#include "base/date_time.h"

namespace olvane {

// The device's clock and time zone: the system's, unless a ManualWallClock is alive.
namespace WallClock {

DateTime UtcNow();
// Time since an arbitrary start. It never jumps, whatever is done to the device's clock.
TimeSpan Monotonic();
// Local time minus UTC at the given moment.
TimeSpan UtcOffset(DateTime utc);

}  // namespace WallClock

// Replaces the device's clock and zone while it lives, and moves only when told to. Any thread may read it.
class ManualWallClock {
 public:
  static constexpr TimeSpan JAPAN_OFFSET{9, 0, 0};

  // A start that is not marked UTC is local time in the given zone.
  explicit ManualWallClock(DateTime start, TimeSpan utcOffset = JAPAN_OFFSET);
  ~ManualWallClock();
  ManualWallClock(const ManualWallClock&) = delete;
  ManualWallClock& operator=(const ManualWallClock&) = delete;

  void Advance(TimeSpan span);
  // Sets the date and time as a user would: the monotonic clock is not affected.
  void Set(DateTime now);

  DateTime UtcNow() const { return DateTime(utcTicks, DateTimeKind::Utc); }
  TimeSpan Elapsed() const { return TimeSpan(elapsedTicks); }
  TimeSpan UtcOffset() const { return utcOffset; }

 private:
  TimeSpan utcOffset;
  std::atomic<std::int64_t> utcTicks = 0;
  std::atomic<std::int64_t> elapsedTicks = 0;
  ManualWallClock* previous;
};

// Measures monotonic time from its construction or its last Restart.
class Stopwatch {
 public:
  void Restart() { start = WallClock::Monotonic(); }
  TimeSpan Elapsed() const { return WallClock::Monotonic() - start; }
  std::int64_t ElapsedMilliseconds() const { return Elapsed().Ticks() / TimeSpan::TICKS_PER_MILLISECOND; }

 private:
  TimeSpan start = WallClock::Monotonic();
};

}  // namespace olvane
