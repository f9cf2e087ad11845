/*
 * Ties a component to the lifecycle and the routine scheduler, and describes the root class, at
 * which lookups through `base` end.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"

namespace olvane {

const ComponentClass& Component::StaticClass() {
  static const ComponentClass root = [] {
    ComponentClass made{.name = "Component"};
    made.Add(detail::Property<Component, &Component::Enabled, &Component::SetEnabled>("enabled"));
    return made;
  }();
  return root;
}

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  EnabledChanged();
  Lifecycle::RefreshActivity(*this);
}

void Component::DestroyComponent() { Lifecycle::DestroyLater(*this); }

void Component::StopAllRoutines() {
  if (std::exchange(hostsRoutines, false)) Scheduler::StopHostedOn(this);
}

// The list holds bare pointers, so a part must live as long as its owner, as a member does.
ComponentPart::ComponentPart(Component* owner) { owner->parts.push_back(this); }

}  // namespace olvane
