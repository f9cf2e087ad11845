#pragma once

#include "base/date_time.h"
#include "engine/scene/routine.h"

// The server's clock, in the device's zone. Between answers it runs on a stopwatch, so changing the device's clock has
// no effect; before the first answer it starts from the device's time.
namespace olvane::Times {

DateTime Now();
void SetServerTime(DateTime serverTime);

// A moment that the server sent, as it may be kept or ordered by: what happened cannot have happened later than the
// server's now, so one beyond it (a message of the year 9999) counts as now, and holds back nothing that follows it.
DateTime Happened(DateTime at);
std::int64_t HappenedUnixTime(DateTime at);
std::int64_t HappenedUnixTime(std::int64_t seconds);
// Whether a stamp of Unix milliseconds can be ordered by: it lies no further past the server's now than the way from
// the server explains.
bool IsBelievableStamp(std::int64_t milliseconds);

// The game's days and times of day are Tokyo's, which keeps no summer time, in whatever zone the device is: a time of
// day built in the device's zone would move by its summer time, and its day by its distance from Tokyo.
inline constexpr TimeSpan GAME_UTC_OFFSET{9, 0, 0};
// The time of day of a moment as the game's clock reads it.
TimeSpan GameTimeOfDay(DateTime at);
// The moment of the game's today at the game's time of day of `at`, in the device's zone.
DateTime TodayAt(DateTime at);
// From `now` to `at` of a daily slot (a moment of the game's today): when its time of day on the game's clock has
// passed, to the same time tomorrow.
TimeSpan UntilDaily(DateTime at, DateTime now);

// Counts the first 24 hours after `from` as day 1.
int DaysFrom(DateTime from);

// The wait until the clock turns its next whole second. Every countdown to a moment the server gives turns there, as
// the counts round their seconds up: a count that looked again a second after the last look, at a beat of its own,
// turned up to a second after the counts beside it that looked every frame or at another beat.
Wait UntilNextSecond();

// True when the last frame took so long that a long loop should wait for the next.
bool OutOfFrame();

}  // namespace olvane::Times
