#include "framework/transform_util.h"

#include "engine/widgets/ui_root.h"
#include "framework/collections.h"

namespace olvane {
namespace {

enum Axis { X, Y, Z };

Vec3 With(Vec3 vector, Axis axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

namespace TransformExt {

void SetLocalZ(const Ref<SceneObject>& object, float z) {
  object->SetLocalPosition(With(object->LocalPosition(), Z, z));
}

void SetLocalEulerAngleX(const Ref<SceneObject>& object, float degrees) {
  object->SetLocalEuler(With(object->LocalEuler(), X, degrees));
}

void SetLocalEulerAngleY(const Ref<SceneObject>& object, float degrees) {
  object->SetLocalEuler(With(object->LocalEuler(), Y, degrees));
}

void SetLocalEulerAngleZ(const Ref<SceneObject>& object, float degrees) {
  object->SetLocalEuler(With(object->LocalEuler(), Z, degrees));
}

void SetLocalScaleX(const Ref<SceneObject>& object, float scale) {
  object->SetLocalScale(With(object->LocalScale(), X, scale));
}

void SetLocalScaleY(const Ref<SceneObject>& object, float scale) {
  object->SetLocalScale(With(object->LocalScale(), Y, scale));
}

void SetLocalScaleZ(const Ref<SceneObject>& object, float scale) {
  object->SetLocalScale(With(object->LocalScale(), Z, scale));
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

void MultiInstantiateWithUnit(const Ref<SceneObject>& root, const std::vector<Template>& templates) {
  for (const Template& prefab : templates) InstantiateWithUnit(root, prefab);
}

Vec3 PositionFromOrigin(const Ref<SceneObject>& object) {
  return object->Get<UIRoot>() ? Vec3(0) : object->LocalPosition() + PositionFromOrigin(object->Parent());
}

}  // namespace TransformUtil

void SceneObjectExtension::SetParentAndLayerRecursively(const Ref<SceneObject>& object, const Ref<SceneObject>& parent,
                                                        Keep keep) {
  object->SetParent(parent, keep);
  SetLayerRecursively(object, parent->Layer());
}

}  // namespace olvane
