#include <dirent.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_journey.h"

namespace olvane {
namespace {

std::vector<pid_t> OtherThreads() {
  std::vector<pid_t> threads;
  const pid_t self = static_cast<pid_t>(syscall(SYS_gettid));
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) return threads;
  while (const dirent* entry = readdir(tasks)) {
    const pid_t thread = static_cast<pid_t>(std::atoi(entry->d_name));
    if (thread > 0 && thread != self) threads.push_back(thread);
  }
  closedir(tasks);
  return threads;
}

}  // namespace

// The last core that the thread may use is its own; the other threads keep the rest. A thread that the pinned one
// starts meanwhile shares its core until the pin ends, when every thread gets all the cores back.
PinnedCore::PinnedCore() {
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2) return;
  int core = CPU_SETSIZE - 1;
  while (!CPU_ISSET(core, &allowed)) --core;
  cpu_set_t others = allowed;
  CPU_CLR(core, &others);
  for (const pid_t thread : OtherThreads()) sched_setaffinity(thread, sizeof others, &others);
  cpu_set_t own{};
  CPU_SET(core, &own);
  isPinned = sched_setaffinity(0, sizeof own, &own) == 0;
}

PinnedCore::~PinnedCore() {
  if (!isPinned) return;
  sched_setaffinity(0, sizeof allowed, &allowed);
  for (const pid_t thread : OtherThreads()) sched_setaffinity(thread, sizeof allowed, &allowed);
}

}  // namespace olvane
