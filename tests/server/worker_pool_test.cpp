#include "server/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace olvane::server {
namespace {

// Waits until the pool is in the state that the next step needs. Nothing here asserts how soon the machine gets there.
void WaitUntil(const std::function<bool()>& isReached) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!isReached()) {
    ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the pool never got there";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

constexpr int kWorkers = 4;
constexpr std::size_t kLine = 3;

// Each worker thread that has served keeps memory of its own aside, so tasks one at a time go to one of them.
TEST(WorkerPoolTest, HandsEachTaskToTheWorkerThatWentIdleLast) {
  WorkerPool pool(kWorkers, kLine);
  WaitUntil([&] { return pool.IdleWorkers().size() == kWorkers; });
  const int last = pool.IdleWorkers().back();
  for (int task = 0; task < 20; ++task) {
    std::atomic<int> ranOn = -2;
    ASSERT_TRUE(pool.Run([&] { ranOn = WorkerPool::CurrentWorker(); }));
    WaitUntil([&] { return ranOn != -2 && pool.IdleWorkers().size() == kWorkers; });
    EXPECT_EQ(ranOn, last) << "task " << task;
    EXPECT_EQ(pool.IdleWorkers().back(), last) << "back on top once done";
  }
  EXPECT_EQ(WorkerPool::CurrentWorker(), -1);
}

// Tasks given while others run go down the line of idle workers, then wait, and beyond the line are refused.
TEST(WorkerPoolTest, GivesTasksAtOnceToTheIdleInTurnThenLinesThemUpToItsLength) {
  WorkerPool pool(kWorkers, kLine);
  WaitUntil([&] { return pool.IdleWorkers().size() == kWorkers; });
  const std::vector<int> idle = pool.IdleWorkers();
  std::promise<void> opening;
  const std::shared_future<void> open = opening.get_future().share();
  std::vector<std::atomic<int>> ranOn(kWorkers + kLine);
  for (auto& each : ranOn) each = -2;
  for (std::size_t task = 0; task < ranOn.size(); ++task) {
    ASSERT_TRUE(pool.Run([&, task] {
      ranOn[task] = WorkerPool::CurrentWorker();
      open.wait();
    }));
  }
  EXPECT_TRUE(pool.IdleWorkers().empty());
  EXPECT_FALSE(pool.Run([] {})) << "the line is full";
  opening.set_value();
  WaitUntil([&] { return pool.IdleWorkers().size() == kWorkers; });
  for (int task = 0; task < kWorkers; ++task) EXPECT_EQ(ranOn[task], idle[idle.size() - 1 - task]) << "task " << task;
  for (std::size_t task = kWorkers; task < ranOn.size(); ++task) EXPECT_GE(ranOn[task], 0) << "lined up " << task;
}

TEST(WorkerPoolTest, ServesWhatWaitsBeforeItEnds) {
  std::atomic<int> served = 0;
  std::promise<void> opening;
  const std::shared_future<void> open = opening.get_future().share();
  {
    WorkerPool pool(1, kLine);
    WaitUntil([&] { return pool.IdleWorkers().size() == 1; });
    ASSERT_TRUE(pool.Run([&] {
      open.wait();
      ++served;
    }));
    for (std::size_t task = 0; task < kLine; ++task) ASSERT_TRUE(pool.Run([&] { ++served; }));
    opening.set_value();
  }
  EXPECT_EQ(served, 1 + kLine);
}

}  // namespace
}  // namespace olvane::server
