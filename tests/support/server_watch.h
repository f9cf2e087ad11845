#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "server/activity.h"

namespace olvane {

// What the game shows of its own work while it waits: the frames it has ended, and the CPU time that its threads have
// used (the reading of an answer, a bundle's check, a picture's decoding).
struct GameProgress {
  std::int64_t frames = 0;
  double cpuSeconds = 0;
};

// Tells a server or a game that is slow from one that is stuck, for a test that waits for the server's answers. However
// long a wait takes in real time, while either side shows work (an answer finished, CPU time used on one, a frame
// ended, CPU time used by the game) it is slow, and is waited for. Stuck are: both sides showing none for the
// patience; a request that has used more CPU time than any answer needs; a game that has used as much without ending a
// frame. Only a loop without end does either.
class ServerWatch {
 public:
  static constexpr std::chrono::seconds PATIENCE{120};
  static constexpr double MOST_CPU_SECONDS = 60;

  explicit ServerWatch(std::function<server::Activity()> doing, std::function<GameProgress()> game = {},
                       std::chrono::milliseconds patience = PATIENCE, double mostCpuSeconds = MOST_CPU_SECONDS);

  // Throws when the server or the game is stuck, with what each was doing.
  void Check();

 private:
  using Steady = std::chrono::steady_clock;

  GameProgress Game() const { return game ? game() : GameProgress{}; }

  std::function<server::Activity()> doing;
  std::function<GameProgress()> game;
  std::chrono::milliseconds patience;
  double mostCpuSeconds;
  server::Activity last;
  GameProgress lastGame;
  // The game's CPU time when it last ended a frame.
  double cpuAtFrame = 0;
  Steady::time_point movedAt = Steady::now();
};

class TestServer;

// The game in this process: its frames, and the CPU time of the process less the calling thread's, which waits and
// whose frames count as frames, and less what a server in this process has used.
GameProgress GameInProcess(double serverCpuSeconds = 0);

// Lets the client's transfers advance for as long as `isWaiting` holds, however slow the machine, and fails once the
// server or the game is stuck. The watch lives across waits, so that the frames between them count as the game's work.
void WaitForServer(ServerWatch& watch, const std::function<bool()>& isWaiting);

// A watch of `server` and of the game in this process.
ServerWatch WatchOf(TestServer& server);

}  // namespace olvane
