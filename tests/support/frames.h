#pragma once

#include <cmath>

#include "engine/scene/world.h"

namespace olvane {

inline constexpr float TEST_FRAME_SECONDS = 1.0f / 60;

// For tests of the scene alone, without input, network or drawing.
inline void StepFrames(int count = 1) {
  for (int i = 0; i < count; ++i) World::Step(TEST_FRAME_SECONDS);
}
inline void StepSeconds(float seconds) { StepFrames(std::lround(seconds / TEST_FRAME_SECONDS)); }

}  // namespace olvane
