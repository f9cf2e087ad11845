/*
 * Holds one event per run, which the component's Wake action raises.
 */
#include "framework/wake_up.h"

#include "base/per_run.h"

namespace olvane {
namespace {

PerRun<Event<>> woken;

}  // namespace

DEFINE_COMPONENT(WakeUp, ACTIONS(Wake));

Event<>& WakeUp::Woken() { return *woken; }

}  // namespace olvane
