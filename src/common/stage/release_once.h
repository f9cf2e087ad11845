#pragma once

#include <functional>
#include <memory>

namespace olvane {

// An action that runs exactly once: when it is called, or else when the last copy is dropped. A presentation that
// raised a block hands one of these to its steps, so that a sequence that is stopped half-way, or fails, still lets
// the screen go.
class ReleaseOnce {
 public:
  ReleaseOnce() = default;
  explicit ReleaseOnce(std::function<void()> action) : state(std::make_shared<State>(std::move(action))) {}

  void operator()() const {
    if (state) state->Run();
  }
  // Runs it if it has not run yet, without keeping it waiting: for one who may cut its holder short.
  std::function<void()> Weakly() const {
    return [weak = std::weak_ptr<State>(state)] {
      if (const std::shared_ptr<State> alive = weak.lock()) alive->Run();
    };
  }

 private:
  struct State {
    explicit State(std::function<void()> action) : action(std::move(action)) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { Run(); }

    void Run() {
      if (done) return;
      done = true;
      if (action) std::exchange(action, nullptr)();
    }

    std::function<void()> action;
    bool done = false;
  };

  std::shared_ptr<State> state;
};

}  // namespace olvane
