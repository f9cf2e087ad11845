#pragma once

#include <time.h>

#include <chrono>

namespace olvane {

// The CPU time that the calling thread has used. A bound on what one call costs is a bound on its work: the wall clock
// also counts what other work on a busy machine held the cores for, and fails a call that did no more than it should.
inline std::chrono::nanoseconds ThreadWorkTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace olvane
