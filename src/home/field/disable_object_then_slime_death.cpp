/*
 * Checks the animator on each update and switches the target off during any of three death states;
 * nothing here switches it on again.
 */
#include "home/field/disable_object_then_slime_death.h"

#include "engine/animation/animator.h"

namespace olvane {

DEFINE_COMPONENT(DisableObjectThenSlimeDeath);

void DisableObjectThenSlimeDeath::Update() {
  if (animator->IsState("deathA") || animator->IsState("deathB") || animator->IsState("deathC")) {
    targetObject->SetActive(false);
  }
}

}  // namespace olvane
