#pragma once

#include "base/date_time.h"

// The server's clock, in the device's zone. Between answers it runs on a stopwatch, so changing the device's clock has
// no effect; before the first answer it starts from the device's time.
namespace olvane::Times {

DateTime Now();
void SetServerTime(DateTime serverTime);

// Counts the first 24 hours after `from` as day 1.
int DaysFrom(DateTime from);

// True when the last frame took so long that a long loop should wait for the next.
bool OutOfFrame();

}  // namespace olvane::Times
