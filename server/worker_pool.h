#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace olvane::server {

// A fixed number of threads and a bounded line of tasks that wait for one.
//
// A task goes to the worker that went idle last, handed to that worker alone, so the choice is made when the task is
// given and no race between waking threads can change it. The work of a moment thus stays with the few workers that
// it needs, and so does the memory that the allocator keeps aside for each thread that has freed some; woken in turn,
// all the workers would come to hold such memory.
class WorkerPool {
 public:
  WorkerPool(int workers, std::size_t longestLine);
  // Serves what is waiting, then ends the workers.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // False, and the task not taken, when every worker is busy and the line is full.
  bool Run(std::function<void()> task);

  // The workers that wait for a task, by number, the one that went idle last at the back.
  std::vector<int> IdleWorkers() const;
  // The number of the worker that runs the caller, or -1 outside the pool.
  static int CurrentWorker();

 private:
  struct Worker {
    int number = 0;
    std::condition_variable wake;
    // Given by `Run` while the worker was idle.
    std::function<void()> task;
  };

  void Work(Worker& worker);

  mutable std::mutex mutex;
  std::deque<std::function<void()>> waiting;
  std::vector<Worker*> idle;  // the one that went idle last at the back
  std::vector<std::unique_ptr<Worker>> workers;
  std::vector<std::thread> threads;
  std::size_t longestLine;
  bool isShuttingDown = false;
};

}  // namespace olvane::server
