#include "engine/web/layout_thread.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

namespace olvane {

// What one layout works on and makes, which its thread shares with the main thread.
struct LayoutWork {
  std::function<PageLayout(const LayoutStop&)> work;
  std::atomic<bool> abandoned = false;
  std::atomic<bool> isDone = false;
  LayoutStop stop;
  PageLayout result;
  std::exception_ptr error;
};

namespace {

// Of every run: a layout's thread may still be ending when its run is over.
std::atomic<int> layingOut = 0;

// The layouts let go before their threads were done, until a frame finds them done. The main thread alone holds and
// lets go of them, so that the pictures of a page are never let go on a layout's thread. Never destroyed, as a thread
// may still be ending when the process is.
std::vector<std::shared_ptr<LayoutWork>>& Abandoned() {
  static auto* const abandoned = new std::vector<std::shared_ptr<LayoutWork>>;
  return *abandoned;
}

}  // namespace

LayoutThread::LayoutThread(std::function<PageLayout(const LayoutStop&)> work, double budgetSeconds)
    : shared(std::make_shared<LayoutWork>()) {
  shared->work = std::move(work);
  shared->stop = {
      .deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                         std::chrono::duration<double>(budgetSeconds)),
      .abandoned = &shared->abandoned};
  ++layingOut;
  // The thread holds no share: the main thread lets the work go, once it is done.
  std::thread([work = shared.get()] {
    try {
      work->result = work->work(work->stop);
    } catch (...) {
      work->error = std::current_exception();
    }
    --layingOut;
    work->isDone = true;
  }).detach();
}

LayoutThread::~LayoutThread() {
  if (shared->isDone) return;
  shared->abandoned = true;
  Abandoned().push_back(std::move(shared));
}

bool LayoutThread::IsDone() const { return shared->isDone; }

PageLayout LayoutThread::Take() {
  if (shared->error) std::rethrow_exception(shared->error);
  return std::move(shared->result);
}

int LayoutThread::Running() { return layingOut; }

std::size_t LayoutThread::LetGoStillEnding() {
  std::erase_if(Abandoned(), [](const auto& work) { return work->isDone.load(); });
  return Abandoned().size();
}

}  // namespace olvane
