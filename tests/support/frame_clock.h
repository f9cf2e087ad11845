#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>

namespace olvane {

// The client's own work: the server answers on threads of its own, and a frame that waits for it sleeps.
inline double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double WallMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// How long the calling thread has stood ready to run while other work held the cores, as the kernel counts it; 0
// where it does not.
// Read into a buffer of its own, so that a frame that is timed allocates nothing for it.
inline double QueuedMilliseconds() {
  const int stats = open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
  if (stats < 0) return 0;
  std::array<char, 128> text{};
  const ssize_t read = ::read(stats, text.data(), text.size() - 1);
  close(stats);
  if (read <= 0) return 0;
  char* end = nullptr;
  std::strtod(text.data(), &end);
  if (end == text.data()) return 0;
  char* queuedEnd = nullptr;
  const double queued = std::strtod(end, &queuedEnd);
  return queuedEnd == end ? 0 : queued / 1e6;
}

// A moment by both clocks: the thread's CPU time misses a frame that waits (a blocking read, a lock), the wall clock
// does not. The wall clock leaves out the time that the thread stood ready while other work held the cores: what a
// busy machine adds to a frame is not the frame's, while what it waits for itself still counts, however busy.
struct FrameClock {
  // The wall clock is read between two reads of the time queued, again while they differ: a thread put out of its
  // core between reading one and the other would have its time queued counted by one clock and not by the other, a
  // wait of the frame that it never made.
  static FrameClock Now() {
    const double cpu = ThreadMilliseconds();
    double queued = QueuedMilliseconds();
    for (int tries = 0;; ++tries) {
      const double wall = WallMilliseconds();
      const double queuedAfter = QueuedMilliseconds();
      if (queuedAfter == queued || tries == MOST_CLOCK_READS) return {cpu, wall - queuedAfter};
      queued = queuedAfter;
    }
  }
  FrameClock operator-(const FrameClock& start) const { return {cpu - start.cpu, wall - start.wall}; }
  FrameClock& operator+=(const FrameClock& more) {
    cpu += more.cpu;
    wall += more.wall;
    return *this;
  }
  // What the thread waited for (a read, a lock, a sleep), which no busy machine adds to, as its time queued is left
  // out of the wall clock's.
  double Waited() const { return std::max(0.0, wall - cpu); }

  // A thread put out of its core at every read would never be read at rest: its last read stands.
  static constexpr int MOST_CLOCK_READS = 8;

  double cpu = 0;
  double wall = 0;
};

}  // namespace olvane
