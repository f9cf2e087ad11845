// How a test tells a server that is slow from one that is stuck.

#include <gmock/gmock.h>

#include <atomic>
#include <ctime>
#include <future>
#include <mutex>
#include <thread>

#include "server/local_server.h"
#include "tests/server/plain_client.h"
#include "tests/support/frame_watch.h"
#include "tests/support/server_watch.h"

namespace olvane::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

double ThreadCpuSeconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// A server whose requests to "slow" work for a while, and whose requests to "stuck" wait until let go.
class ActivityTest : public testing::Test {
 protected:
  // A busy machine can starve the server's thread for a good part of a second, so the patience is a second and the
  // slow request works for well beyond it.
  static constexpr auto PATIENCE = 1000ms;
  static constexpr double SLOW_CPU_SECONDS = 2.5;

  ~ActivityTest() override { LetGo(); }

  void LetGo() {
    if (!isLetGo.exchange(true)) letGo.set_value();
  }

  std::future<PlainClient::Response> Get(std::string path) {
    return std::async(std::launch::async, [this, path] { return client.Get(path); });
  }

  // Waits, as a journey does, until the answer has come, and says whether it came. The watch begins once the request
  // has reached the server, which a busy machine may take longer to do than the patience of these tests.
  bool Await(std::future<PlainClient::Response>& answer, std::chrono::milliseconds patience, double mostCpu = 60) {
    while (local.Doing().doing.empty() && answer.wait_for(1ms) != std::future_status::ready) {
    }
    ServerWatch watch([this] { return local.Doing(); }, {}, patience, mostCpu);
    while (answer.wait_for(1ms) != std::future_status::ready) watch.Check();
    return answer.get().status != 0;
  }

  std::optional<Fault> Work(const Call& call) {
    if (call.path == "slow") {
      for (const double start = ThreadCpuSeconds(); ThreadCpuSeconds() - start < SLOW_CPU_SECONDS;) {
      }
    }
    if (call.path == "stuck") released.wait();
    return std::nullopt;
  }

  std::promise<void> letGo;
  std::shared_future<void> released = letGo.get_future().share();
  std::atomic<bool> isLetGo = false;
  LocalServer local{{.onCall = [this](const Call& call) { return Work(call); }}};
  PlainClient client{local.Url(), ""};
};

TEST_F(ActivityTest, ASlowServerIsWaitedForFarBeyondThePatience) {
  auto answer = Get("slow");
  EXPECT_TRUE(Await(answer, PATIENCE));
  EXPECT_EQ(local.Doing().answered, 1);
  EXPECT_GE(local.Doing().cpuSeconds, SLOW_CPU_SECONDS);
}

TEST_F(ActivityTest, AStuckServerFailsTheWaitAndSaysWhatItIsDoing) {
  auto stuck = Get("stuck");
  const auto isAnswered = [&] {
    const auto doing = local.Doing().doing;
    return !doing.empty() && doing[0].find("being answered") != std::string::npos;
  };
  while (!isAnswered()) std::this_thread::yield();
  auto behind = Get("home/index");
  while (local.Doing().doing.size() < 2) std::this_thread::yield();
  try {
    Await(stuck, 100ms);
    ADD_FAILURE() << "no failure";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("has done any work"));
    EXPECT_THAT(error.what(), HasSubstr("stuck is being answered for"));
    EXPECT_THAT(error.what(), HasSubstr("home/index waits for another request"));
  }
  LetGo();
  stuck.get();
  behind.get();
  EXPECT_THAT(local.Doing().doing, testing::IsEmpty());
}

TEST_F(ActivityTest, ARequestThatWorksWithoutEndIsStuckToo) {
  auto answer = Get("slow");
  EXPECT_THROW(
      try { Await(answer, 10s, 0.1); } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("stuck in a request that has used"));
        throw;
      },
      std::runtime_error);
  answer.get();
}

TEST(ServerWatchTest, AServerThatAnswersNothingAndWorksOnNothingHasLostARequest) {
  ServerWatch watch([] { return Activity{.answered = 3}; }, {}, 20ms);
  std::this_thread::sleep_for(30ms);
  EXPECT_THROW(
      try { watch.Check(); } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("working on no request"));
        throw;
      },
      std::runtime_error);
}

// A loaded machine starves the game as well as the server: while the server waits for the game to read its answer or
// to check what came, the game's work is what shows.
TEST(ServerWatchTest, AGameThatWorksSlowlyIsWaitedForAndOneThatDoesNothingFails) {
  GameProgress game;
  ServerWatch watch([] { return Activity{.answered = 3, .cpuSeconds = 1}; }, [&] { return game; }, 20ms);
  for (const auto end = std::chrono::steady_clock::now() + 120ms; std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(5ms);
    game.cpuSeconds += 0.002;
    EXPECT_NO_THROW(watch.Check());
  }
  for (int frame = 0; frame < 20; ++frame) {
    std::this_thread::sleep_for(5ms);
    ++game.frames;
    EXPECT_NO_THROW(watch.Check());
  }
  std::this_thread::sleep_for(30ms);
  EXPECT_THROW(
      try { watch.Check(); } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("neither it nor the game has done any work"));
        EXPECT_THAT(error.what(), HasSubstr("the game has ended 20 frame(s)"));
        throw;
      },
      std::runtime_error);
}

TEST(ServerWatchTest, AGameThatWorksWithoutEndingAFrameIsStuck) {
  GameProgress game;
  ServerWatch watch([] { return Activity{}; }, [&] { return game; }, 10s, 0.5);
  for (int frame = 0; frame < 10; ++frame) {
    game.cpuSeconds += 0.3;
    ++game.frames;
    EXPECT_NO_THROW(watch.Check());
  }
  game.cpuSeconds += 0.3;
  EXPECT_NO_THROW(watch.Check());
  game.cpuSeconds += 0.3;
  EXPECT_THROW(
      try { watch.Check(); } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("the game is stuck"));
        throw;
      },
      std::runtime_error);
}

// What the game's other threads use is its work; what the thread that waits uses polling is not.
TEST(ServerWatchTest, CountsTheCpuTimeOfTheGamesOtherThreads) {
  const auto spin = [](double seconds) {
    for (const double start = ThreadCpuSeconds(); ThreadCpuSeconds() - start < seconds;) {
    }
  };
  const GameProgress before = GameInProcess();
  spin(0.05);
  EXPECT_LT(GameInProcess().cpuSeconds - before.cpuSeconds, 0.02);
  std::thread(spin, 0.05).join();
  EXPECT_GE(GameInProcess().cpuSeconds - before.cpuSeconds, 0.05);
  EXPECT_LT(GameInProcess(1).cpuSeconds, GameInProcess().cpuSeconds - 0.9);
}

// A frame on this thread, watched from the watch's own, which hears whether it is stuck.
class FrameWatchTest : public testing::Test {
 protected:
  // Long enough that a thread starved by a busy machine still uses some CPU time within it.
  static constexpr auto PATIENCE = 1000ms;

  FrameWatch Watch(double mostCpuSeconds = 60) {
    return FrameWatch([this] { return FramesInProcess(frames); },
                      [this](const std::string& why) {
                        const std::scoped_lock lock(mutex);
                        heard = why;
                      },
                      PATIENCE, mostCpuSeconds, 5ms);
  }

  std::string Heard() {
    const std::scoped_lock lock(mutex);
    return heard;
  }

  // What the watch has heard once it has heard something, on a busy machine too.
  std::string Awaited() {
    for (const auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
      if (!Heard().empty()) break;
      std::this_thread::sleep_for(5ms);
    }
    return Heard();
  }

  static void WorkFor(std::chrono::milliseconds span) {
    const double until = ThreadCpuSeconds() + std::chrono::duration<double>(span).count();
    while (ThreadCpuSeconds() < until) {
    }
  }

  std::atomic<std::int64_t> frames = 0;
  std::mutex mutex;
  std::string heard;
};

TEST_F(FrameWatchTest, AFrameThatWaitsForWhatNeverComesIsStuckAndOneThatWorksSlowlyIsNot) {
  {
    const FrameWatch watch = Watch();
    std::this_thread::sleep_for(3 * PATIENCE);  // before the first frame, nothing is watched
    ++frames;
    WorkFor(3 * PATIENCE / 2);
    ++frames;
    std::this_thread::sleep_for(PATIENCE / 2);
    ++frames;
  }
  EXPECT_EQ(Heard(), "");

  const FrameWatch watch = Watch();
  ++frames;
  std::this_thread::sleep_for(PATIENCE);
  EXPECT_THAT(Awaited(), HasSubstr("no frame has ended for"));
  EXPECT_THAT(Heard(), HasSubstr("after 4 frame(s)"));
}

TEST_F(FrameWatchTest, AFrameThatWorksWithoutEndForLongerThanAnyFrameNeedsIsStuck) {
  const FrameWatch watch = Watch(0.2);
  ++frames;
  WorkFor(400ms);
  EXPECT_THAT(Awaited(), HasSubstr("without ending, after 1 frame(s)"));
}

}  // namespace
}  // namespace olvane::server
