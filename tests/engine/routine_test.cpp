/*
 * Plays routines frame by frame on a component of a live scene object and checks when they resume,
 * stop, fail or hand back a value. The worker's routines write to a shared list of steps, which a
 * test compares with the order it expects. Frames are played by the step calls, so how many are
 * stepped is part of what is checked.
 */
#include <gmock/gmock.h>

#include <ctime>

#include "engine/scene/clock.h"
#include "framework/component_ext.h"
#include "tests/support/frames.h"
#include "tests/support/logged_errors.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using Steps = std::shared_ptr<std::vector<std::string>>;

class Worker : public Component {
 public:
  Routine Note(Steps steps, std::string name, Routine first) {
    co_await first;
    steps->push_back(name);
  }
  // Unlike Note, this goes on even when the awaited routine was stopped or lost its host.
  Routine NoteEnd(Steps steps, std::string name, Routine first) {
    co_await Ended(first);
    steps->push_back(name);
  }
  Routine Sleep(float seconds) { co_await Seconds(seconds); }
  Routine SleepReally(float seconds) { co_await RealSeconds(seconds); }
  Routine Stumble() {
    co_await NextFrame();
    Ref<Worker>()->Sleep(1);
  }
  Routine Vanish(Steps steps) {
    co_await NextFrame();
    Object()->DestroyNow();
    // Reads a member after the object is destroyed, so the component's memory has to last as long
    // as the routine still runs.
    steps->push_back(ownText);
    co_await NextFrame();
    steps->push_back("never");
  }
  Coroutine<int> Half(int number) {
    co_await NextFrame();
    if (number % 2 != 0) throw std::invalid_argument("odd");
    co_return number / 2;
  }
  // Takes two frames, one for each Half: 12 gives 6 and then 3, while 6 gives 3, which the second
  // Half refuses as odd.
  Coroutine<int> Quarter(int number) { co_return co_await Half(co_await Half(number)); }
  Routine TakeUpAPiece() { co_await FrameRoom(); }

  std::string ownText = "still readable after the destruction";
};

Ref<Worker> NewWorker() { return SceneObject::Create("Worker")->AddComponent<Worker>(); }

class Routines : public testing::Test {
 protected:
  Steps steps = std::make_shared<std::vector<std::string>>();
  Ref<Worker> worker = NewWorker();
};

// What `std::coroutine_traits` asserts of every routine.
using Closure = decltype([] {});
// A routine outlives the call that started it, so a reference, view or pointer among its
// parameters could dangle after the first wait. The leading Worker& passes as the object that a
// member routine runs on; a closure is refused there, since its captures die with it.
static_assert(detail::ownsItsParameters<Worker&, std::string, Ref<Worker>>);
static_assert(!detail::ownsItsParameters<Worker&, const std::string&>);
static_assert(!detail::ownsItsParameters<const std::string&>);
static_assert(!detail::ownsItsParameters<std::string_view>);
static_assert(!detail::ownsItsParameters<Worker*>);
static_assert(!detail::ownsItsParameters<const Closure&>);

TEST_F(Routines, AChainOfWaitersResumesInTheFrameInWhichItsChildEnds) {
  worker->Note(steps, "at once", Routine());
  worker->Note(steps, "outer", worker->Note(steps, "inner", worker->Sleep(0.5f)));
  // Half a second is 30 frames of 1/60 s: after 29 the sleep still runs, and one more ends it.
  StepFrames(29);
  EXPECT_THAT(*steps, ElementsAre("at once"));
  StepFrames();
  EXPECT_THAT(*steps, ElementsAre("at once", "inner", "outer"));
}

// The tests count a frame's work by the pieces that routines take up, not by its CPU time, so that a busy machine,
// which stretches each piece, plays the same frames as a quiet one.
TEST_F(Routines, AFramesWorkIsCountedByItsPiecesHoweverLongEachTakes) {
  StepFrames();
  const double start = std::clock();
  while ((std::clock() - start) / CLOCKS_PER_SEC < 0.01) {
  }
  EXPECT_EQ(Clock::FrameWorkSeconds(), 0) << "the CPU time counted";
  for (int piece = 0; piece < 3; ++piece) worker->TakeUpAPiece();
  EXPECT_DOUBLE_EQ(Clock::FrameWorkSeconds(), 0.003);
  StepFrames();
  EXPECT_EQ(Clock::FrameWorkSeconds(), 0);
}

TEST_F(Routines, TheTimeScaleGovernsOnlyGameTime) {
  Clock::SetTimeScale(15);
  const Routine game = worker->Sleep(3), real = worker->SleepReally(3);
  // 0.2 s at fifteenfold speed is 3 s of game time, just what the first sleep needs.
  StepSeconds(0.2f);
  EXPECT_FALSE(game.IsRunning());
  EXPECT_TRUE(real.IsRunning());
}

TEST_F(Routines, OnlyEndedResumesAfterAStop) {
  const std::function<void(Ref<Worker>, Routine)> ways[] = {
      [](Ref<Worker> host, Routine) { host->Object()->Destroy(); },
      [](Ref<Worker> host, Routine) { host->SetActive(false); },
      [](Ref<Worker>, Routine routine) { routine.Stop(); },
  };
  for (const auto& stop : ways) {
    steps->clear();
    const Ref<Worker> host = NewWorker();
    const Routine sleep = host->Sleep(0.5f);
    // Both waiters live on worker, not on host, so only the sleep they wait for is stopped.
    worker->Note(steps, "plain", sleep);
    worker->NoteEnd(steps, "ended", sleep);
    stop(host, sleep);
    StepSeconds(1);
    EXPECT_THAT(*steps, ElementsAre("ended"));
  }
}

TEST_F(Routines, OneCanMoveToAHostThatOutlivesItsOwner) {
  const Ref<Worker> owner = NewWorker();
  // The sleep already runs on worker; with the waiter moved there too, nothing is left that ends
  // with owner.
  owner->Note(steps, "done", worker->Sleep(0.1f)).HostOn(worker);
  owner->Object()->Destroy();
  StepSeconds(1);
  EXPECT_THAT(*steps, ElementsAre("done"));
}

TEST_F(Routines, OneThatDestroysItsOwnerRunsOnToItsNextWait) {
  worker->Vanish(steps);
  StepFrames(3);
  EXPECT_THAT(*steps, ElementsAre("still readable after the destruction"));
}

TEST_F(Routines, AnErrorIsLoggedWithItsPlaceAndTheWaitersGoOn) {
  ExpectLoggedError("Worker::Stumble() (routine_test.cpp:");
  worker->Note(steps, "went on", worker->Stumble());
  StepFrames();
  EXPECT_THAT(*steps, ElementsAre("went on"));
}

TEST_F(Routines, ATaskEndsWithAResultAnErrorOrACancellation) {
  const Coroutine<int> good = worker->Quarter(12), bad = worker->Quarter(6), cancelled = worker->Quarter(8);
  cancelled.Cancel();
  // Before the task has ended, its value reads as 0 without waiting.
  EXPECT_EQ(good.Value(), 0);
  StepFrames(2);
  EXPECT_EQ(good.Value(), 3);
  EXPECT_THROW(bad.Value(), std::invalid_argument);
  EXPECT_THROW(cancelled.Value(), CoroutineCancelledException);
}

TEST_F(Routines, AnErrorThatNobodyReadsIsLogged) {
  ExpectLoggedError("odd in routine");
  worker->Half(1);
  StepFrames();
}

TEST_F(Routines, OverTimeRunsFromZeroToExactlyOne) {
  std::vector<float> seen;
  // With frames of 1/60 s the progress would run 0, 0.42, 0.83, 1.25; the last is cut to 1.
  ComponentExt::OverTime(worker, 0.04f, std::identity(), [&](float progress) { seen.push_back(progress); });
  StepSeconds(1);
  EXPECT_THAT(seen, ElementsAre(0, testing::Gt(0.4f), testing::Gt(0.8f), 1));
}

}  // namespace
}  // namespace olvane
