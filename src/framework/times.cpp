#include "framework/times.h"

#include "base/per_run.h"
#include "base/wall_clock.h"
#include "engine/frame_rate.h"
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
  return serverClock->serverTime.AddTicks(serverClock->sw.ElapsedMilliseconds() * TimeSpan::TICKS_PER_MILLISECOND);
}

void SetServerTime(DateTime serverTime) {
  serverClock->sw.Restart();
  serverClock->serverTime = serverTime;
}

int DaysFrom(DateTime from) { return (Now() - from).Days() + 1; }

bool OutOfFrame() {
  constexpr float BUDGET = 0.75f;
  return Clock::DeltaTime() > 1.0f / static_cast<float>(FrameRate::Target()) * BUDGET;
}

}  // namespace olvane::Times
