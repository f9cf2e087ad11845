/*
 * Waits for the given time or the frame's end, then runs the action.
 */
#include "framework/component_ext.h"

namespace olvane::ComponentExt {

Routine StartWaitingCoroutine(Host host, std::function<void()> action, float wait) {
  co_await (wait != 0 ? Seconds(wait) : EndOfFrame());
  action();
}

}  // namespace olvane::ComponentExt
