#include "framework/times.h"

#include "base/per_run.h"
#include "base/wall_clock.h"
#include "engine/scene/clock.h"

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
  constexpr float TARGET_FRAME_SECONDS = 1.0f / 60;
  return Clock::DeltaTime() > TARGET_FRAME_SECONDS * 0.75f;
}

}  // namespace olvane::Times
