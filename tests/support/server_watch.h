#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "server/activity.h"

namespace olvane {

// Tells a server that is slow from one that is stuck, for a test that waits for its answers. However long an answer
// takes in real time, a server that shows work (an answer finished, CPU time used on one) is slow, and is waited for;
// one that has shown none for the patience is stuck, and so is a request that has used more CPU time than any answer
// needs, which only a loop without end does.
class ServerWatch {
 public:
  static constexpr std::chrono::seconds PATIENCE{120};
  static constexpr double MOST_CPU_SECONDS = 60;

  explicit ServerWatch(std::function<server::Activity()> doing, std::chrono::milliseconds patience = PATIENCE,
                       double mostCpuSeconds = MOST_CPU_SECONDS);

  // Throws when the server is stuck, with what it was doing.
  void Check();

 private:
  using Steady = std::chrono::steady_clock;

  std::function<server::Activity()> doing;
  std::chrono::milliseconds patience;
  double mostCpuSeconds;
  server::Activity last;
  Steady::time_point movedAt = Steady::now();
};

class TestServer;

// Lets the client's transfers advance for as long as `isWaiting` holds, however slow the machine, and fails once the
// server is stuck.
void WaitForServer(TestServer& server, const std::function<bool()>& isWaiting);

}  // namespace olvane
