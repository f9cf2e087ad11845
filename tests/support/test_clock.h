#pragma once

#include "base/date_time.h"
#include "engine/engine.h"

// Where the client's clock in tests starts, and how far one frame moves it.
namespace olvane::TestClock {

inline constexpr TimeSpan FRAME{TimeSpan::TICKS_PER_SECOND / Engine::FRAME_RATE + 1};

// A Wednesday morning in Tokyo: the moment at which the test server starts too.
inline DateTime Start() { return DateTime(2024, 6, 12, 10, 0, 0); }

}  // namespace olvane::TestClock
