#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace olvane {

class Component;
class SceneObject;

// The engine's own bookkeeping of the tree: linking, waking, updating and destroying. The game uses `SceneObject`,
// `Component` and `World`.
class Lifecycle {
 public:
  static std::vector<std::shared_ptr<SceneObject>>& Roots();

  // A null parent is the top of the scene. Neither wakes anything: `RefreshActivity` does.
  static void Link(const std::shared_ptr<SceneObject>& object, SceneObject* parent);
  static std::shared_ptr<SceneObject> Unlink(SceneObject& object);
  static void Attach(SceneObject& object, const std::shared_ptr<Component>& component);

  // Everything that becomes active is so before the first hook runs, so that an `Awake` can find it.
  static void RefreshActivity(const std::vector<SceneObject*>& objects);
  static void RefreshActivity(SceneObject& object) { RefreshActivity({&object}); }
  static void RefreshActivity(Component& component);

  static void Update();
  static void LateUpdate();

  static void DestroyLater(SceneObject& object, float delay);
  static void DestroyLater(Component& component);
  static void DestroyNow(SceneObject& object) { DestroyNow({&object}); }
  // All of them are still alive while their last hooks run.
  static void DestroyNow(const std::vector<SceneObject*>& objects);
  static void DestroyDue();

  static void NoteTreeChange();
  static std::uint64_t TreeVersion();

 private:
  using Components = std::vector<std::shared_ptr<Component>>;

  static void Call(Component& component, void (Component::*hook)(), const char* hookName);
  static void CallOnAll(void (Component::*hook)(), const char* hookName);
  static void SpreadActivity(SceneObject& object, Components& affected);
  static void SetRunning(Component& component, bool running);
  static void StartNewcomers();
  static void MarkDying(SceneObject& object, Components& components);
  static void SayFarewell(Component& component);
  static void Bury(Component& component);
  static void Bury(SceneObject& object);
};

}  // namespace olvane
