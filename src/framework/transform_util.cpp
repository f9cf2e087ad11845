/*
 * Small helpers that scale, sort, create, measure and re-parent scene objects.
 */
#include "framework/transform_util.h"

#include "engine/widgets/ui_root.h"
#include "framework/collections.h"

namespace olvane {
namespace TransformExt {

void SetLocalScaleX(const Ref<SceneObject>& object, float scale) {
  Vec3 scales = object->LocalScale();
  scales.x = scale;
  object->SetLocalScale(scales);
}

std::vector<Ref<SceneObject>> GetChildren(const Ref<SceneObject>& object, bool ascending) {
  return Extentions::SortBy(object->Children(), [](const Ref<SceneObject>& child) { return child->Name(); }, ascending);
}

}  // namespace TransformExt

namespace TransformUtil {

Ref<SceneObject> InstantiateWithUnit(const Ref<SceneObject>& root, const Original& original) {
  const Ref<SceneObject> object = original.Instantiate(root);
  object->SetLocalScale(1);
  return object;
}

Vec3 PositionFromOrigin(const Ref<SceneObject>& object) {
  // Climbs parent by parent until it meets the object that carries the UIRoot, whose own position
  // is not counted. Plain positions are added, so a parent's scale or rotation has no part in the
  // sum.
  return object->Get<UIRoot>() ? Vec3(0) : object->LocalPosition() + PositionFromOrigin(object->Parent());
}

}  // namespace TransformUtil

void SceneObjectExtension::SetParentAndLayerRecursively(const Ref<SceneObject>& object, const Ref<SceneObject>& parent,
                                                        Keep keep) {
  object->SetParent(parent, keep);
  // The layer is read from the new parent, so `parent` must not be null here.
  SetLayerRecursively(object, parent->Layer());
}

}  // namespace olvane
