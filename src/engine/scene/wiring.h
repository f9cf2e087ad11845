#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/ref.h"

namespace olvane {

class Component;
class SceneObject;

// Connects the parts of one component to the objects around it, when it is loaded or cloned.
class Wiring {
 public:
  // Ids are looked for within `top`.
  static void Connect(Component& owner, SceneObject& top);
  // An unlinked copy that has not woken.
  static std::shared_ptr<SceneObject> CopyTree(const SceneObject& original);

  SceneObject& OwnerObject() const;
  // The best first; for `many`, only the best group, in tree order.
  std::vector<SceneObject*> ObjectsWithId(const std::string& id, bool many) const;
  // The same from any template file: for an id that the user of an element has named.
  std::vector<SceneObject*> NearestWithId(const std::string& id) const;
  void Complain(const std::string& problem) const;

  // The copy of what lies within the cloned tree; anything else stays itself.
  template <class T>
  Ref<T> CopyOf(const Ref<T>& original) const {
    const auto found = copies->find(original.Get());
    return found != copies->end() ? static_cast<T*>(found->second) : original;
  }

 private:
  using Copies = std::unordered_map<const Destroyable*, Destroyable*>;
  using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

  Wiring(Component& owner, SceneObject* top, const Copies* copies) : owner(owner), top(top), copies(copies) {}
  static std::shared_ptr<SceneObject> CopyObjects(const SceneObject& original, Copies& copies, ComponentPairs& pairs);

  Component& owner;
  SceneObject* top;
  const Copies* copies;
};

}  // namespace olvane
