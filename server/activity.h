#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace olvane::server {

// What the server is doing, which tells a server that is slow from one that is stuck.
struct Activity {
  // A line for each request being served: its path, what it waits for, how long and the CPU time it has used.
  std::vector<std::string> doing;
  std::int64_t answered = 0;
  // The CPU time of every request so far, those in progress included, less what they used while held on purpose.
  double cpuSeconds = 0;
  // The most that one request in progress, and not held on purpose, has used.
  double longestCpuSeconds = 0;
};

}  // namespace olvane::server
