#pragma once

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "tests/support/server_watch.h"

namespace olvane {

// Watches the frames of the game in this process from a thread of its own: the watch of the server's answers runs on
// the frames' thread, and sees nothing once a frame never ends. Stuck is a frame that has not ended while the game
// used no CPU time for the patience (a wait that nothing will end), or while it used `mostCpuSeconds` of it (a loop
// without end). A frame that a busy machine makes slow is neither, however long it takes.
class FrameWatch {
 public:
  using OnStuck = std::function<void(const std::string& why)>;

  // Says why and where the frames' thread stands, and ends the process with a failure: that thread will not end the
  // test.
  static OnStuck EndTheTest(pthread_t frames);

  // `game` is read on the watch's thread. Nothing is watched before the first frame has ended.
  explicit FrameWatch(std::function<GameProgress()> game, OnStuck onStuck = EndTheTest(pthread_self()),
                      std::chrono::milliseconds patience = ServerWatch::PATIENCE,
                      double mostCpuSeconds = ServerWatch::MOST_CPU_SECONDS,
                      std::chrono::milliseconds period = std::chrono::seconds(1));
  FrameWatch(const FrameWatch&) = delete;
  ~FrameWatch();

 private:
  void Watch();

  std::function<GameProgress()> game;
  OnStuck onStuck;
  std::chrono::milliseconds patience;
  double mostCpuSeconds;
  std::chrono::milliseconds period;
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  std::thread thread;
};

// The frames that a game in this process has ended, counted by the thread that runs them, and the CPU time of the
// whole process less the calling thread's own.
GameProgress FramesInProcess(const std::atomic<std::int64_t>& frames);

}  // namespace olvane
