#include "tests/support/frame_waits.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <string_view>
#include <utility>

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

void FailTheTest(const std::string& fault) { ADD_FAILURE() << fault; }

FrameWaits::Report& Reported() {
  static FrameWaits::Report report = &FailTheTest;
  return report;
}

bool& IsEachScreenOne() {
  static bool isOne = false;
  return isOne;
}

bool& IsWorkJudged() {
  static bool isJudged = false;
  return isJudged;
}

FrameWaits::Queue& QueueRead() {
  static FrameWaits::Queue read = &QueuedMilliseconds;
  return read;
}

// Where the frame that runs began, by the time its thread had stood ready while other work held the cores.
double& QueuedAtBegin() {
  thread_local double queued = 0;
  return queued;
}

}  // namespace

FrameWaits::Report FrameWaits::ReportTo(Report report) { return std::exchange(Reported(), report); }

void FrameWaits::JudgeEachScreenAsOne(bool isOne) { IsEachScreenOne() = isOne; }

FrameWaits::Queue FrameWaits::ReadQueuedBy(Queue read) { return std::exchange(QueueRead(), read); }

void FrameWaits::JudgeWorkToo(bool isJudged) { IsWorkJudged() = isJudged; }

void FrameWaits::Waits::Add(double waited) {
  ++frames[std::min(STEPS, static_cast<std::size_t>(waited / STEP_MS))];
  ++count;
}

FrameWaits::Waits& FrameWaits::Waits::operator+=(const Waits& more) {
  for (std::size_t step = 0; step <= STEPS; ++step) frames[step] += more.frames[step];
  count += more.count;
  return *this;
}

FrameWaits::Stay& FrameWaits::Stay::operator+=(const Stay& more) {
  waits += more.waits;
  work += more.work;
  held += more.held;
  return *this;
}

// The one that `share` of the others wait less than.
double FrameWaits::Waits::At(double share) const {
  const auto fewer = static_cast<std::size_t>(share * static_cast<double>(count));
  std::size_t below = 0, step = 0;
  while (step < STEPS && below + static_cast<std::size_t>(frames[step]) <= fewer) below += frames[step++];
  return static_cast<double>(step) * STEP_MS;
}

FrameWaits::FrameWaits() = default;

FrameWaits::~FrameWaits() {
  EndStay();
  for (const auto& [judged, waits] : screens) Judge(judged, waits);
  isOver = true;
  if (watcher.joinable()) watcher.join();
}

FrameClock FrameWaits::Begin() {
  if (frameThread == 0) {
    frameThread = static_cast<int>(syscall(SYS_gettid));
    watcher = std::thread([this] { Watch(); });
  }
  asleep = 0;
  if (IsWorkJudged()) QueuedAtBegin() = QueueRead()();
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
  stay.waits.Add(waited);
  stay.work.Add(spent.cpu);
  if (IsWorkJudged()) stay.held.Add(spent.cpu + (QueueRead()() - QueuedAtBegin()));
  const double slept = asleep * std::chrono::duration<double, std::milli>(LOOK_EVERY).count();
  if (waited >= LONGEST_MS && slept >= waited / 2) {
    Reported()(fmt::format(
        "a frame of {} waited {:.1f} ms beside {:.1f} ms of work, asleep on a timer, a poll or a socket for about "
        "{:.0f} ms of it: the player waits through it",
        screen, waited, spent.cpu, slept));
  }
}

void FrameWaits::EndStay() {
  if (stay.waits.count == 0) return;
  IsEachScreenOne() ? void(screens[screen] += stay) : Judge(screen, stay);
  stay = {};
}

void FrameWaits::Judge(const std::string& judged, const Stay& judgedStay) const {
  const Waits& waits = judgedStay.waits;
  if (waits.count < STAY_FRAMES) return;
  if (waits.Median() >= MEDIAN_MS) {
    Reported()(fmt::format(
        "the frames of {} waited {:.1f} ms each (the median of {}): a sleep, a lock or a read in every frame, which "
        "the player waits through",
        judged, waits.Median(), waits.count));
  }
  // A frame that spins through a wait on a busy machine loses its core to other work for part of it, and works less
  // than the player waits; but it holds the player, working or standing ready, at least as long as it spins, whatever
  // the machine. A frame that only works stands ready as long as the machine makes it, which past its cores is longer
  // than the work in most frames, yet some frames run without being put aside: few of a stay's frames hold the player
  // longer than they work. So a stay has worked what its median frame works, or what all but the fewest of its frames
  // held the player, if that is more.
  const double worked = std::max(judgedStay.work.Median(), judgedStay.held.At(FEWEST_HELD_SHARE));
  if (IsWorkJudged() && worked >= MEDIAN_MS) {
    Reported()(fmt::format(
        "the frames of {} worked {:.1f} ms each (the median of {}, or what all but a tenth of them held the player, "
        "working or standing ready for a core): a wait spun through or work made again in every frame, which the "
        "player waits through",
        judged, worked, judgedStay.work.count));
  }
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
