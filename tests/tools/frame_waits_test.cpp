#include "tests/support/frame_waits.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/frame_clock.h"

namespace olvane {
namespace {

std::vector<std::string>& Told() {
  static std::vector<std::string> told;
  return told;
}

// A frame that sleeps waits; one that works does not, however long it works; one that spins works until the wall
// clock has gone on as long, however much of it the thread stood ready for its core.
void Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
void Work(int milliseconds) {
  const double end = ThreadMilliseconds() + milliseconds;
  while (ThreadMilliseconds() < end) {
  }
}
void Spin(int milliseconds) {
  const double end = WallMilliseconds() + milliseconds;
  while (WallMilliseconds() < end) {
  }
}

// A machine loaded past its cores, as the frames' thread reads the time it stood ready: of every ten frames, `inTen`
// stand ready `ms` beside what they do.
struct Load {
  double ms = 0;
  int inTen = 0;
};
Load& TheLoad() {
  static Load load;
  return load;
}
double LoadedQueue() {
  static double queued = 0;
  static long reads = 0;
  const long read = reads++;
  // Each frame reads it as it begins and as it ends: a frame that the load puts aside stood ready in between.
  if (read % 2 == 1 && (read / 2) % 10 < TheLoad().inTen) queued += TheLoad().ms;
  return queued;
}

TEST(FrameWaitsTest, ASleepInEveryFrameOfAStayOrALongOneInASingleFrameIsToldAndWorkIsNot) {
  struct Case {
    const char* what;
    int frames;
    void (*frame)(int);
    int milliseconds;
    // One frame of the stay, the last, sleeps this long instead.
    int lastSleeps = 0;
    bool isTold;
  };
  const Case cases[] = {
      {"6 ms of sleep in each of 40 frames", 40, &Sleep, 6, 0, true},
      {"2 ms of sleep in each of 40 frames", 40, &Sleep, 2, 0, false},
      {"6 ms of sleep in each of 29 frames, a stay too short to judge", 29, &Sleep, 6, 0, false},
      {"6 ms of work in each of 40 frames", 40, &Work, 6, 0, false},
      {"one frame of 150 ms of sleep among quick ones", 5, &Sleep, 0, 150, true},
      {"one frame of 150 ms of work among quick ones", 5, &Sleep, 0, -150, false},
  };
  const FrameWaits::Report before = FrameWaits::ReportTo([](const std::string& fault) { Told().push_back(fault); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Told().clear();
    {
      FrameWaits waits;
      for (int frame = 0; frame < c.frames; ++frame) {
        const bool isLast = frame == c.frames - 1;
        waits.Frame("Screen", [&] {
          if (isLast && c.lastSleeps > 0) return Sleep(c.lastSleeps);
          if (isLast && c.lastSleeps < 0) return Work(-c.lastSleeps);
          c.frame(c.milliseconds);
        });
      }
    }
    EXPECT_EQ(!Told().empty(), c.isTold) << (Told().empty() ? "" : Told().front());
  }
  FrameWaits::ReportTo(before);
}

// A benchmark's frames are judged by their work as well: a wait spun through in every frame of a stay is told as a
// sleep is, on a machine loaded past its cores too, where it loses its core for part of each frame, while work that
// stays under the median's bound is not, however long the machine keeps most of its frames standing ready, nor is a
// single long frame of it.
TEST(FrameWaitsTest, WorkInEveryFrameOfAStayIsToldWhereWorkIsJudged) {
  struct Case {
    const char* what;
    bool isJudged;
    void (*frame)(int);
    int milliseconds;
    Load load;
    bool isTold;
  };
  const Case cases[] = {
      {"6 ms of work in each of 40 frames", true, &Work, 6, {}, true},
      {"2 ms of work in each of 40 frames", true, &Work, 2, {}, false},
      {"a wait of 6 ms spun through in each of 40 frames", true, &Spin, 6, {}, true},
      {"2 ms of work in each of 40 frames, eight in ten of them put aside for 12 ms by a machine past its cores",
       true,
       &Work,
       2,
       {12, 8},
       false},
      {"a wait of 6 ms spun through in each of 40 frames, which lost its core for 4 ms of each",
       true,
       &Work,
       2,
       {4, 10},
       true},
      {"6 ms of work in each of 40 frames of a test, whose work is not judged", false, &Work, 6, {}, false},
  };
  const FrameWaits::Report before = FrameWaits::ReportTo([](const std::string& fault) { Told().push_back(fault); });
  // The cases without a load of their own are timed as the machine stands.
  const FrameWaits::Queue machine = FrameWaits::ReadQueuedBy(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Told().clear();
    TheLoad() = c.load;
    FrameWaits::ReadQueuedBy(c.load.inTen > 0 ? &LoadedQueue : machine);
    FrameWaits::JudgeWorkToo(c.isJudged);
    {
      FrameWaits waits;
      for (int frame = 0; frame < 40; ++frame) waits.Frame("Screen", [&] { c.frame(c.milliseconds); });
      waits.Frame("Screen", [] { Work(150); });
    }
    ASSERT_EQ(Told().size(), c.isTold ? 1 : 0) << (Told().empty() ? "" : Told().front());
    if (c.isTold) EXPECT_NE(Told().front().find("worked"), std::string::npos) << Told().front();
  }
  FrameWaits::JudgeWorkToo(false);
  FrameWaits::ReadQueuedBy(machine);
  FrameWaits::ReportTo(before);
}

// A benchmark opens a screen again and again for fewer frames each time than a stay needs: it judges each screen by
// all of its frames.
TEST(FrameWaitsTest, ShortStaysOnAScreenThatWaitEachFrameAreToldWhenEachScreenIsJudgedAsOne) {
  const FrameWaits::Report before = FrameWaits::ReportTo([](const std::string& fault) { Told().push_back(fault); });
  for (const bool isOne : {false, true}) {
    SCOPED_TRACE(isOne ? "each screen as one" : "each stay");
    Told().clear();
    FrameWaits::JudgeEachScreenAsOne(isOne);
    {
      FrameWaits waits;
      for (int visit = 0; visit < 6; ++visit) {
        for (int frame = 0; frame < 10; ++frame) waits.Frame("Page under Popup", [] { Sleep(6); });
        for (int frame = 0; frame < 10; ++frame) waits.Frame("Page", [] {});
      }
    }
    ASSERT_EQ(Told().size(), isOne ? 1 : 0);
    if (isOne) EXPECT_NE(Told().front().find("Page under Popup"), std::string::npos) << Told().front();
  }
  FrameWaits::JudgeEachScreenAsOne(false);
  FrameWaits::ReportTo(before);
}

}  // namespace
}  // namespace olvane
