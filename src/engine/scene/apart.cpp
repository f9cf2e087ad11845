#include "engine/scene/apart.h"

#include <atomic>
#include <thread>
#include <utility>

namespace olvane::Apart {
namespace {

// Of every run: a thread may still be ending when its run is over.
std::atomic<int> running = 0;

}  // namespace

void Start(std::function<void()> work) {
  ++running;
  std::thread([work = std::move(work)] {
    work();
    --running;
  }).detach();
}

int Running() { return running; }

}  // namespace olvane::Apart
