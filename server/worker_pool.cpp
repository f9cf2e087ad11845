/*
 * Runs tasks on a fixed set of threads, with one mutex over the idle list, the waiting line and
 * each worker's own task. A task waits in line only when nobody is idle, and a worker goes idle
 * only when the line is empty, so the two are never both filled.
 */
#include "server/worker_pool.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace olvane::server {
namespace {

thread_local int currentWorker = -1;

}  // namespace

WorkerPool::WorkerPool(int count, std::size_t line) : longestLine(line) {
  for (int number = 0; number < count; ++number) {
    workers.push_back(std::make_unique<Worker>());
    workers.back()->number = number;
  }
  for (const std::unique_ptr<Worker>& worker : workers)
    threads.emplace_back([this, &worker = *worker] { Work(worker); });
}

WorkerPool::~WorkerPool() {
  {
    const std::scoped_lock lock(mutex);
    isShuttingDown = true;
    // Busy workers need no call: they see the flag when they come back for more work.
    for (Worker* worker : idle) worker->wake.notify_one();
  }
  for (std::thread& thread : threads) thread.join();
}

bool WorkerPool::Run(std::function<void()> task) {
  const std::scoped_lock lock(mutex);
  if (!idle.empty()) {
    Worker* worker = idle.back();
    // Taken off under the lock, so that a second `Run` cannot overwrite the task before the worker
    // wakes.
    idle.pop_back();
    worker->task = std::move(task);
    worker->wake.notify_one();
    return true;
  }
  if (waiting.size() >= longestLine) return false;
  waiting.push_back(std::move(task));
  return true;
}

std::vector<int> WorkerPool::IdleWorkers() const {
  const std::scoped_lock lock(mutex);
  std::vector<int> numbers;
  for (const Worker* worker : idle) numbers.push_back(worker->number);
  return numbers;
}

int WorkerPool::CurrentWorker() { return currentWorker; }

void WorkerPool::Work(Worker& worker) {
  currentWorker = worker.number;
  std::unique_lock lock(mutex);
  for (;;) {
    std::function<void()> task = std::exchange(worker.task, nullptr);
    if (!task && !waiting.empty()) {
      task = std::move(waiting.front());
      waiting.pop_front();
    }
    if (task) {
      // Unlocked, so that tasks run side by side and may call `Run` themselves.
      lock.unlock();
      task();
      task = nullptr;  // what it holds goes before the worker counts as idle
      lock.lock();
      continue;
    }
    // Reached only with nothing left to do, so the line is served before the threads end.
    if (isShuttingDown) return;
    idle.push_back(&worker);
    worker.wake.wait(lock, [&] { return worker.task || isShuttingDown; });
    // Shutting down takes the worker off by itself; a task took it off already.
    std::erase(idle, &worker);
  }
}

}  // namespace olvane::server
