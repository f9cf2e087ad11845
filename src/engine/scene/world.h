#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

// All the scene objects of a run. The searches see only what is active, and give null for none.
namespace olvane::World {

// One frame: starts, updates, routines, late updates, end-of-frame routines, destruction.
void Step(float realSeconds);

const std::vector<std::shared_ptr<SceneObject>>& Roots();
// Changes whenever an object or a component is added, removed, moved in the tree, shown, hidden, enabled or disabled.
std::uint64_t TreeVersion();

// By whole name, or by a path that may begin at any depth.
Ref<SceneObject> Find(std::string_view nameOrPath);
Ref<SceneObject> FindWithTag(std::string_view tag);

template <class T>
Ref<T> FindComponent() {
  for (const auto& root : Roots()) {
    if (!root->ActiveSelf()) continue;
    if (Ref<T> found = root->GetInChildren<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> FindComponents() {
  std::vector<Ref<T>> all;
  for (const auto& root : Roots()) {
    if (!root->ActiveSelf()) continue;
    const std::vector<Ref<T>> found = root->GetAllInChildren<T>();
    all.insert(all.end(), found.begin(), found.end());
  }
  return all;
}

}  // namespace olvane::World
