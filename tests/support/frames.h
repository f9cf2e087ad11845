#pragma once

#include <cmath>

#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace olvane {

// Steps the scene by frames of game time.
inline constexpr float TEST_FRAME_SECONDS = 1.0f / 60;

// For tests of the scene alone, without input, network or drawing.
inline void StepFrames(int count = 1) {
  for (int i = 0; i < count; ++i) World::Step(TEST_FRAME_SECONDS);
}
inline void StepSeconds(float seconds) { StepFrames(std::lround(seconds / TEST_FRAME_SECONDS)); }

// One frame of up to five seconds of game time, which only the time scale can make.
inline void StepLongFrame(float seconds) {
  constexpr float SCALE = 16;
  const float before = Clock::TimeScale();
  Clock::SetTimeScale(SCALE);
  World::Step(seconds / SCALE);
  Clock::SetTimeScale(before);
}

}  // namespace olvane
