#pragma once

#include <functional>

#include "engine/scene/clock.h"
#include "engine/scene/routine.h"

// Delayed and timed actions on a component.
namespace olvane::ComponentExt {

// Runs `action` after `wait` seconds of game time, or at the end of this frame when `wait` is 0.
Routine StartWaitingCoroutine(Host host, std::function<void()> action, float wait);

// Hands `action` the value of `f` at the progress of each frame, from 0 now to exactly 1 after `duration` seconds.
template <class Function, class Action>
Routine OverTime(Host host, float duration, Function f, Action action) {
  const double start = Clock::Time();
  for (float elapsed = 0; elapsed < duration; elapsed = Clock::Time() - start) {
    action(f(elapsed / duration));
    co_await NextFrame();
  }
  action(f(1.0f));
}

}  // namespace olvane::ComponentExt
