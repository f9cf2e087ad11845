#include "tests/support/frame_waits.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>

namespace olvane {
namespace {

constexpr auto LOOK_EVERY = std::chrono::milliseconds(5);
// A frame is looked at once it has run this long.
constexpr double LOOKED_AT_AFTER_MS = 10;

// Where the kernel holds a thread that sleeps on a timer, or waits for a poll or a socket: nothing that a busy
// machine keeps from it.
bool IsAsleep(std::string_view place) {
  constexpr std::array<std::string_view, 6> SLEEPS = {"nanosleep", "poll",       "select",
                                                      "sk_wait",   "wait_woken", "pipe_read"};
  return std::ranges::any_of(SLEEPS, [&](std::string_view sleep) { return place.find(sleep) != place.npos; });
}

}  // namespace

FrameWaits::FrameWaits() = default;

FrameWaits::~FrameWaits() {
  isOver = true;
  if (watcher.joinable()) watcher.join();
}

FrameClock FrameWaits::Begin() {
  if (frameThread == 0) {
    frameThread = static_cast<int>(syscall(SYS_gettid));
    watcher = std::thread([this] { Watch(); });
  }
  asleep = 0;
  const FrameClock start = FrameClock::Now();
  frameBegan = WallMilliseconds();
  return start;
}

void FrameWaits::End(const std::string& now, const FrameClock& spent) {
  frameBegan = 0;
  if (now != screen) {
    EndStay();
    screen = now;
  }
  const double waited = spent.Waited();
  stay.push_back(waited);
  const double slept = asleep * std::chrono::duration<double, std::milli>(LOOK_EVERY).count();
  if (waited >= LONGEST_MS && slept >= waited / 2) {
    ADD_FAILURE() << fmt::format(
        "a frame of {} waited {:.1f} ms beside {:.1f} ms of work, asleep on a timer, a poll or a socket for about "
        "{:.0f} ms of it: the player waits through it",
        screen, waited, spent.cpu, slept);
  }
}

void FrameWaits::EndStay() {
  if (stay.size() >= STAY_FRAMES) {
    std::vector<double> sorted = stay;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double median = sorted[sorted.size() / 2];
    if (median >= MEDIAN_MS) {
      ADD_FAILURE() << fmt::format(
          "the frames of {} waited {:.1f} ms each (the median of {}): a sleep, a lock or a read in every frame, "
          "which the player waits through",
          screen, median, stay.size());
    }
  }
  stay.clear();
}

void FrameWaits::Watch() {
  std::string place;
  while (!isOver) {
    std::this_thread::sleep_for(LOOK_EVERY);
    const double began = frameBegan;
    if (began == 0 || WallMilliseconds() - began < LOOKED_AT_AFTER_MS) continue;
    std::ifstream in(fmt::format("/proc/self/task/{}/wchan", frameThread));
    if (in >> place && IsAsleep(place) && frameBegan != 0) ++asleep;
  }
}

}  // namespace olvane
