#pragma once

#include <array>
#include <atomic>
#include <map>
#include <string>
#include <thread>

#include "tests/support/frame_clock.h"

namespace olvane {

// Holds every screen that a journey shows to what its frames wait, by the wall clock less the frame's CPU time and
// its time queued for a core, which a busy machine does not lengthen: a frame that sleeps or waits fails the journey
// on a screen that no benchmark opens too. A stay on a screen whose frames wait every time fails by their median,
// which a busy machine's odd long wait never moves. A single frame that waits long fails when it was seen asleep on a
// timer, a poll or a socket: a busy machine can make a wait on the disk or on a lock (a thread it waits for, starved
// of a core) as long as it likes, but never a sleep.
class FrameWaits {
 public:
  // Where a frame that waited too long is told: a test fails by default; a benchmark counts it among its figures.
  using Report = void (*)(const std::string& fault);
  // Gives the one it replaces.
  static Report ReportTo(Report report);
  // From now on the stays on one screen are judged as one, once the watch ends: a benchmark opens a screen again and
  // again, each time for fewer frames than a stay needs, and the player waits through each of them alike.
  static void JudgeEachScreenAsOne(bool isOne = true);
  // From now on a stay is judged by what its frames work as well: a screen whose median frame works `MEDIAN_MS` or
  // more (a wait spun through instead of slept, a search made again every frame) is the player's to wait through as
  // one that sleeps. A frame's work is the thread's CPU time, which a busy machine does not lengthen; a wait spun
  // through loses its core to other work there and works less than it holds the player, so a stay whose frames all
  // but the fewest hold the player that long, working or standing ready for a core, has worked it too. A build that
  // checks its memory works several times as long, and is not judged so.
  static void JudgeWorkToo(bool isJudged = true);
  // Where the time that the frames' thread has stood ready for a core is read; gives the one it replaces.
  using Queue = double (*)();
  static Queue ReadQueuedBy(Queue read);

  // The median frame of a stay of at least `STAY_FRAMES`.
  static constexpr double MEDIAN_MS = 4;
  static constexpr std::size_t STAY_FRAMES = 30;
  // The share of a stay's frames that may hold the player longer than they work, as some run without being put aside
  // however busy the machine: a wait spun through in every frame holds the player in all of them.
  static constexpr double FEWEST_HELD_SHARE = 0.1;
  // Any frame, asleep for at least half of it: three frames' time, so that a hitch that comes back now and then, too
  // seldom to move the median, fails as well.
  static constexpr double LONGEST_MS = 50;

  FrameWaits();
  FrameWaits(const FrameWaits&) = delete;
  FrameWaits& operator=(const FrameWaits&) = delete;
  ~FrameWaits();

  // Times one step of the client on the screen in front, by its path.
  template <class Step>
  void Frame(const std::string& screen, Step&& step) {
    const FrameClock start = Begin();
    static_cast<Step&&>(step)();
    End(screen, FrameClock::Now() - start);
  }
  // Judges the last stay, as the journey ends.
  void EndStay();

  // The frames of a stay by what each waited, in steps of a tenth of a millisecond up to the longest counted, which
  // holds all longer: a frame counted allocates nothing.
  struct Waits {
    static constexpr std::size_t STEPS = 1000;
    static constexpr double STEP_MS = 0.1;
    void Add(double waited);
    Waits& operator+=(const Waits& more);
    // The wait that `share` of the frames wait less than, to a step; the median's share is a half.
    double At(double share) const;
    double Median() const { return At(0.5); }

    std::array<int, STEPS + 1> frames{};
    std::size_t count = 0;
  };

 private:
  FrameClock Begin();
  void End(const std::string& screen, const FrameClock& spent);
  // Looks at what the frame's thread is waiting in, while a frame runs long.
  void Watch();

  // What the frames of a stay waited, what they worked, and how long they held the player, working or standing ready
  // for a core, where work is judged.
  struct Stay {
    Waits waits;
    Waits work;
    Waits held;
    Stay& operator+=(const Stay& more);
  };
  void Judge(const std::string& judged, const Stay& stay) const;

  std::string screen;
  Stay stay;
  // The screens' stays so far, where each screen is judged as one.
  std::map<std::string, Stay> screens;
  int frameThread = 0;
  // When the running frame began, by the wall clock; 0 between frames.
  std::atomic<double> frameBegan = 0;
  std::atomic<int> asleep = 0;
  std::atomic<bool> isOver = false;
  std::thread watcher;
};

}  // namespace olvane
