/*
 * Runs a frame in a fixed order and searches the tree for active objects. `Search` goes depth
 * first and passes over an inactive object with all below it; both finders hand it a test for one
 * object, and the first hit ends the walk.
 */
#include "engine/scene/world.h"

#include "engine/content/line_up.h"
#include "engine/scene/clock.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"

namespace olvane::World {
namespace {

template <class Match>
Ref<SceneObject> Search(const std::vector<std::shared_ptr<SceneObject>>& objects, const Match& match) {
  for (const auto& object : objects) {
    if (!object->ActiveInHierarchy()) continue;
    if (Ref<SceneObject> found = match(*object)) return found;
    if (Ref<SceneObject> found = Search(object->OwnedChildren(), match)) return found;
  }
  return nullptr;
}

}  // namespace

void Step(float realSeconds) {
  Clock::BeginFrame(realSeconds);
  Lifecycle::Update();
  Scheduler::ResumeDue();
  Lifecycle::LateUpdate();
  Scheduler::ResumeAtEndOfFrame();
  LineUp::RefreshChanged();
  // Comes after the end-of-frame routines, so that these still find the objects it removes.
  Lifecycle::DestroyDue();
  Scheduler::Sweep();
}

const std::vector<std::shared_ptr<SceneObject>>& Roots() { return Lifecycle::Roots(); }
std::uint64_t TreeVersion() { return Lifecycle::TreeVersion(); }

Ref<SceneObject> Find(std::string_view nameOrPath) {
  return Search(Roots(), [nameOrPath](SceneObject& object) -> Ref<SceneObject> {
    if (object.Name() == nameOrPath) return &object;
    const std::size_t length = object.Name().size();
    // The name is not the whole text here, so a match at the start leaves a character at `length`:
    // "Window/Title" has '/' at 6 for "Window", but 'd' at 3 for "Win".
    if (!nameOrPath.starts_with(object.Name()) || nameOrPath[length] != '/') return nullptr;
    const Ref<SceneObject> below = object.Find(nameOrPath.substr(length + 1));
    // `SceneObject::Find` gives inactive objects too.
    return below && below->ActiveInHierarchy() ? below : nullptr;
  });
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
  return Search(Roots(), [tag](SceneObject& object) { return Ref(object.Tag() == tag ? &object : nullptr); });
}

}  // namespace olvane::World
