/*
 * Takes objects and components through their lives: linking into the tree, waking, running,
 * updating and dying. A change of activity is first spread over a subtree and the hooks are called
 * afterwards. `SetRunning` is where a component enters or leaves the list that `Update` and
 * `LateUpdate` walk. What `DestroyLater` queues waits for `DestroyDue`, which also closes the gaps
 * in that list and empties the graveyard. The hooks run through `Call`, so one that throws does
 * not break off the step around it.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "base/exception_log.h"
#include "base/log.h"
#include "base/per_run.h"
#include "engine/scene/clock.h"
#include "engine/scene/component.h"

namespace olvane {
namespace {

void DestroyEverything();

struct Doomed {
  Ref<SceneObject> object;
  // In game time, so a delay stretches with the time scale and stands still while the scale is 0.
  double time;
};

struct State {
  State() { BeforeEndOfRun(DestroyEverything); }

  std::vector<std::shared_ptr<SceneObject>> roots;
  // In the order in which they were enabled; a slot is null from a disabling to the end of the frame.
  std::vector<Component*> updated;
  bool hasNewcomers = false;
  bool hasGaps = false;
  std::vector<Doomed> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  // Code that is executing may still stand on what was destroyed in this frame.
  std::vector<std::shared_ptr<Destroyable>> graveyard;
  std::uint64_t treeVersion = 1;
};
PerRun<State> state;

void DestroyEverything() {
  // Repeated, because a farewell hook may create new roots. Each root is inserted at the front, so
  // roots A, B, C are taken as C, B, A.
  while (!state->roots.empty()) {
    std::vector<SceneObject*> all;
    for (const auto& root : state->roots) all.insert(all.begin(), root.get());
    Lifecycle::DestroyNow(all);
  }
  Lifecycle::DestroyDue();
}

}  // namespace

std::vector<std::shared_ptr<SceneObject>>& Lifecycle::Roots() { return state->roots; }
void Lifecycle::NoteTreeChange() { ++state->treeVersion; }
std::uint64_t Lifecycle::TreeVersion() { return state->treeVersion; }

// Does not remove the object from an earlier list, so `Unlink` comes first. Activity is left as it
// was, for `RefreshActivity` to work out.
void Lifecycle::Link(const std::shared_ptr<SceneObject>& object, SceneObject* parent) {
  object->parent = parent;
  object->isSceneRoot = !parent;
  object->Siblings().push_back(object);
  object->MarkMatrixStale();
  if (parent && parent->Layer() != object->Layer()) object->InheritLayer(parent->Layer());
  NoteTreeChange();
}

std::shared_ptr<SceneObject> Lifecycle::Unlink(SceneObject& object) {
  // Erasing the list's entry may drop the last other share, so this one keeps the object alive for
  // the caller.
  const auto kept = std::static_pointer_cast<SceneObject>(object.shared_from_this());
  if (object.parent || object.isSceneRoot) std::erase(object.Siblings(), kept);
  object.parent = nullptr;
  object.isSceneRoot = false;
  NoteTreeChange();
  return kept;
}

void Lifecycle::Attach(SceneObject& object, const std::shared_ptr<Component>& component) {
  component->object = &object;
  object.components.push_back(component);
  NoteTreeChange();
}

void Lifecycle::Call(Component& component, void (Component::*hook)(), const char* hookName) {
  try {
    (component.*hook)();
  } catch (...) {
    const std::string error = ErrorText(std::current_exception());
    const std::string place = component.object ? " (" + component.object->Place() + ")" : "";
    Log::Exception(error, TypeName(typeid(component)) + "::" + hookName + place);
  }
}

void Lifecycle::SpreadActivity(SceneObject& object, Components& affected) {
  const bool active =
      object.hot->activeSelf && (object.parent ? object.parent->hot->activeInHierarchy : object.isSceneRoot);
  // Where nothing changes, the subtree below is already right. A child switched off by itself
  // stops the spread when its parent turns active.
  if (active == object.hot->activeInHierarchy) return;
  object.hot->activeInHierarchy = active;
  for (const auto& component : object.components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component);
  }
  for (const auto& child : object.children) SpreadActivity(*child, affected);
}

void Lifecycle::RefreshActivity(const std::vector<SceneObject*>& objects) {
  Components affected;
  for (SceneObject* object : objects) SpreadActivity(*object, affected);
  NoteTreeChange();
  for (const auto& component : affected) RefreshActivity(*component);
}

void Lifecycle::RefreshActivity(Component& component) {
  // Asked again after `Awake`, which may itself deactivate or destroy the component.
  const auto active = [&] { return !component.dying && component.ActiveInHierarchy(); };
  if (active() && !std::exchange(component.awake, true)) Call(component, &Component::Awake, "Awake");
  SetRunning(component, active() && component.enabled);
}

void Lifecycle::SetRunning(Component& component, bool running) {
  if (component.running == running) return;
  // Set before the hook is called, so that a hook which changes `enabled` again finds the current
  // state.
  component.running = running;
  NoteTreeChange();
  if (running) {
    if (component.hasFrameHooks) {
      component.updateSlot = state->updated.size();
      state->updated.push_back(&component);
      state->hasNewcomers |= !component.started;
    }
    Call(component, &Component::OnEnable, "OnEnable");
  } else {
    if (component.hasFrameHooks) {
      // The slot is emptied and not erased, since the list may be in the middle of a walk and
      // other components hold their indexes. Disabling b in [a, b, c] leaves [a, null, c];
      // enabling it again in that frame gives [a, null, c, b], which `DestroyDue` packs to [a, c,
      // b].
      state->updated[component.updateSlot] = nullptr;
      state->hasGaps = true;
    }
    Call(component, &Component::OnDisable, "OnDisable");
  }
}

void Lifecycle::StartNewcomers() {
  if (!state->hasNewcomers) return;
  // The size is read anew each time: a component that a `Start` enables is appended and started in
  // this same pass.
  for (std::size_t i = 0; i < state->updated.size(); ++i) {
    Component* component = state->updated[i];
    if (component && !std::exchange(component->started, true)) Call(*component, &Component::Start, "Start");
  }
  state->hasNewcomers = false;
}

void Lifecycle::CallOnAll(void (Component::*hook)(), const char* hookName) {
  constexpr std::size_t LOOK_AHEAD = 24;
  StartNewcomers();
  const std::vector<Component*>& updated = state->updated;
  // The count is fixed beforehand, so a component enabled by a hook waits for the next walk, which
  // starts it first.
  for (std::size_t i = 0, count = updated.size(); i < count; ++i) {
    if (i + LOOK_AHEAD < count) __builtin_prefetch(updated[i + LOOK_AHEAD]);
    if (updated[i]) Call(*updated[i], hook, hookName);
  }
}

void Lifecycle::Update() { CallOnAll(&Component::Update, "Update"); }

void Lifecycle::LateUpdate() { CallOnAll(&Component::LateUpdate, "LateUpdate"); }

void Lifecycle::DestroyLater(SceneObject& object, float delay) {
  object.doomed |= delay <= 0;
  state->doomedObjects.push_back({&object, Clock::Time() + delay});
}

void Lifecycle::DestroyLater(Component& component) { state->doomedComponents.emplace_back(&component); }

void Lifecycle::MarkDying(SceneObject& object, Components& components) {
  object.dying = true;
  components.insert(components.end(), object.components.begin(), object.components.end());
  for (const auto& child : object.children) MarkDying(*child, components);
}

void Lifecycle::SayFarewell(Component& component) {
  // `DestroyNow` says farewell to all components before `Bury` does so again; the second call ends
  // here. The flag also keeps `RefreshActivity` from running the component again.
  if (std::exchange(component.dying, true)) return;
  SetRunning(component, false);
  if (component.awake) Call(component, &Component::OnDestroy, "OnDestroy");
}

void Lifecycle::Bury(Component& component) {
  SayFarewell(component);
  state->graveyard.push_back(component.shared_from_this());
  component.StopAllRoutines();
  component.MarkDestroyed();
  component.object = nullptr;
  for (ComponentPart* part : component.parts) part->OnOwnerDestroyed();
}

void Lifecycle::Bury(SceneObject& object) {
  state->graveyard.push_back(object.shared_from_this());
  // The lists are taken out before the loops, so that code run by a burial cannot change what is
  // being walked.
  for (const auto& child : std::exchange(object.children, {})) Bury(*child);
  for (const auto& component : std::exchange(object.components, {})) Bury(*component);
  object.parent = nullptr;
  object.hot->activeInHierarchy = false;
  object.MarkDestroyed();
}

void Lifecycle::DestroyNow(const std::vector<SceneObject*>& objects) {
  Components components;
  std::vector<Ref<SceneObject>> dying;
  for (SceneObject* object : objects) {
    // Already marked, for instance as a descendant of an object earlier in the list.
    if (object->dying) continue;
    MarkDying(*object, components);
    dying.emplace_back(object);
  }
  // All farewells come before the first burial, so the hooks still find the dying objects linked
  // together.
  for (const auto& component : components) SayFarewell(*component);
  for (const Ref<SceneObject>& object : dying) {
    // Null if a farewell hook has meanwhile destroyed it along with an ancestor.
    if (object) Bury(*Unlink(*object));
  }
}

void Lifecycle::DestroyDue() {
  // By index: a last hook may doom more.
  for (std::size_t i = 0; i < state->doomedComponents.size(); ++i) {
    const Ref<Component> component = state->doomedComponents[i];
    if (!component) continue;
    const Ref<SceneObject> object = component->object;
    // Kept for the comparison below, as the `Ref` reads as null after `Bury`.
    const Component* buried = component.Get();
    Bury(*component);
    if (object) std::erase_if(object->components, [&](const auto& held) { return held.get() == buried; });
    NoteTreeChange();
  }
  state->doomedComponents.clear();

  for (std::size_t i = 0; i < state->doomedObjects.size(); ++i) {
    // A copy, since a hook that dooms more may make the vector move its elements. An entry queued
    // at time 10 with a delay of 2 stays until the clock reaches 12.
    const Doomed doomed = state->doomedObjects[i];
    if (doomed.object && doomed.time <= Clock::Time()) DestroyNow(*doomed.object);
  }
  std::erase_if(state->doomedObjects, [](const Doomed& doomed) { return !doomed.object; });

  // After the burials, so that the slots they emptied are closed too.
  if (std::exchange(state->hasGaps, false)) {
    std::erase(state->updated, nullptr);
    for (std::size_t i = 0; i < state->updated.size(); ++i) state->updated[i]->updateSlot = i;
  }
  // The state has an empty list before the old one is released, so a destructor that buries
  // something does not touch the list being destroyed.
  std::exchange(state->graveyard, {});
}

}  // namespace olvane
