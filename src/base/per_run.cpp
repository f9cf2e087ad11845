#include "base/per_run.h"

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

void detail::AtEndOfRun(void (*reset)(const void*), const void* state) { LiveStates().push_back({reset, state}); }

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
