#pragma once

#include <string>
#include <vector>

#include "framework/original.h"

namespace olvane {

namespace TransformExt {

// Replaces the scale's x alone.
void SetLocalScaleX(const Ref<SceneObject>& object, float scale);

// Sorted by name.
std::vector<Ref<SceneObject>> GetChildren(const Ref<SceneObject>& object, bool ascending);

}  // namespace TransformExt

namespace TransformUtil {

// Keeps the original's local position, at a scale of 1. The root may be null.
Ref<SceneObject> InstantiateWithUnit(const Ref<SceneObject>& root, const Original& original);
// The sum of the local positions up to the UI root, under which the object must lie.
Vec3 PositionFromOrigin(const Ref<SceneObject>& object);
inline std::string GetPath(const Ref<SceneObject>& object) { return object->Path(); }

}  // namespace TransformUtil

namespace SceneObjectExtension {

inline void SetLayerRecursively(const Ref<SceneObject>& object, int layer) { object->SetLayer(layer); }
// Keeps the world pose unless told to keep the local one.
void SetParentAndLayerRecursively(const Ref<SceneObject>& object, const Ref<SceneObject>& parent,
                                  Keep keep = Keep::WorldPose);

}  // namespace SceneObjectExtension
}  // namespace olvane
