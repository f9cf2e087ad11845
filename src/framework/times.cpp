#include "framework/times.h"

#include "base/per_run.h"
#include "base/wall_clock.h"

namespace olvane::Times {
namespace {

struct ServerClock {
  DateTime serverTime = DateTime::Now();
  Stopwatch sw;
};

PerRun<ServerClock> serverClock;

}  // namespace

DateTime Now() {
  return serverClock->serverTime.AddTicks(serverClock->sw.ElapsedMilliseconds() * TimeSpan::TicksPerMillisecond);
}

void SetServerTime(DateTime serverTime) {
  serverClock->sw.Restart();
  serverClock->serverTime = serverTime;
}

int DaysFrom(DateTime from) { return (Now() - from).Days() + 1; }

bool OutOfFrame() {
  // TODO(engine): compare the last frame's time with the target frame time.
  return false;
}

}  // namespace olvane::Times
