#include "base/per_run.h"

#include <mutex>
#include <vector>

namespace olvane {
namespace {

struct LiveState {
  void (*reset)(const void*);
  const void* state;
};

std::vector<LiveState>& LiveStates() {
  static std::vector<LiveState> states;
  return states;
}

std::vector<void (*)()>& WindDowns() {
  static std::vector<void (*)()> windDowns;
  return windDowns;
}

}  // namespace

void BeforeEndOfRun(void (*windDown)()) { WindDowns().push_back(windDown); }

// A value may first be made on a thread of the run's own, such as one that decodes pictures; those end before the run
// does.
void detail::AtEndOfRun(void (*reset)(const void*), const void* state) {
  static std::mutex turn;
  const std::scoped_lock lock(turn);
  LiveStates().push_back({reset, state});
}

void EndRun() {
  // A destructor may bring another value to life, which then joins the list.
  while (!LiveStates().empty()) {
    while (!WindDowns().empty()) {
      const auto windDown = WindDowns().back();
      WindDowns().pop_back();
      windDown();
    }
    const LiveState last = LiveStates().back();
    LiveStates().pop_back();
    last.reset(last.state);
  }
}

}  // namespace olvane
