/*
 * Drives a figure's blinking and fainting through the wired animator, or else the one on its own
 * object.
 */
#include "common/stage/blink_ctrl.h"

#include "base/random.h"
#include "engine/animation/animator.h"

namespace olvane {

DEFINE_COMPONENT(BlinkCtrl);

Ref<Animator> BlinkCtrl::Find() const { return animator ? Ref<Animator>(animator) : Get<Animator>(); }

Routine BlinkCtrl::Blink() {
  while (true) {
    // Blinking only from idle keeps this endless loop from cutting short a faint or another state.
    if (const Ref<Animator> found = Find(); found && found->IsState("CharaIdle")) found->Play("CharaBlink");
    co_await Seconds(Random::Range(MinWaitSecs(), MaxWaitSecs()));
  }
}

void BlinkCtrl::Faint() {
  if (const Ref<Animator> found = Find()) found->Play("Faint");
}

void BlinkCtrl::Reborn() {
  if (const Ref<Animator> found = Find(); found && found->IsState("Faint")) found->Play("Reborn");
}

}  // namespace olvane
