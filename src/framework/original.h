#pragma once

#include <utility>

#include "engine/content/template.h"

namespace olvane {

// What a new object is made from: a template, or an object to copy.
class Original {
 public:
  Original(Template prefab) : prefab(std::move(prefab)) {}
  Original(const Ref<SceneObject>& object) : object(object) {}

  // Null when there is no original.
  Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent) const {
    return prefab ? prefab.Instantiate(parent) : object ? object->Clone(parent) : nullptr;
  }

 private:
  Template prefab;
  Ref<SceneObject> object;
};

}  // namespace olvane
