/*
 * Changes, searches and measures the tree of scene objects. Changes of structure go through
 * `Lifecycle`, which links an object first and refreshes its activity last, so that hooks find it
 * in its place. Local poses are stored, while world rotation and scale are worked out up the chain
 * of parents. A new pose just marks the object's matrix stale and raises the shared epoch; the
 * matrix is made again when it is next asked for.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <deque>

#include "engine/content/line_up.h"
#include "engine/content/template_node.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/wiring.h"

namespace olvane {

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
  const auto object = std::make_shared<SceneObject>();
  object->name = std::move(name);
  Lifecycle::Link(object, parent.Get());
  Lifecycle::RefreshActivity(*object);
  return object.get();
}

Ref<SceneObject> SceneObject::Clone(const Ref<SceneObject>& newParent) const {
  const std::shared_ptr<SceneObject> copy = Wiring::CopyTree(*this);
  copy->name += "(Clone)";
  Lifecycle::Link(copy, newParent.Get());
  Lifecycle::RefreshActivity(*copy);
  return copy.get();
}

void SceneObject::Destroy(float delay) { Lifecycle::DestroyLater(*this, delay); }
void SceneObject::DestroyNow() { Lifecycle::DestroyNow(*this); }

void SceneObject::DestroyChildren() {
  for (const auto& child : children) child->Destroy();
}

void SceneObject::SetLayer(int value) {
  ownLayer = true;
  hot->layer = value;
  for (const auto& child : children) child->SetLayer(value);
}

// An object with a layer of its own keeps it and hands that one down: when 5 comes from above, a
// child set to 2 stays at 2 and passes on 2.
void SceneObject::InheritLayer(int value) {
  if (!ownLayer) hot->layer = value;
  for (const auto& child : children) child->InheritLayer(hot->layer);
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }
std::string SceneObject::Place() const { return origin ? origin->place.ToString() : Path(); }

void SceneObject::SetActive(bool active) {
  if (hot->activeSelf == active) return;
  hot->activeSelf = active;
  Lifecycle::RefreshActivity(*this);
  if (parent) LineUp::NoteChildChanged(*parent);
}

Ref<SceneObject> SceneObject::Root() { return parent ? parent->Root() : this; }

// The check comes before any change, so a throw leaves the tree as it was; a cycle would make the
// walks up the parents endless. The world pose is read before unlinking because it depends on the
// old parent.
void SceneObject::SetParent(const Ref<SceneObject>& newParent, Keep keep) {
  if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot lie within itself");
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();

  Lifecycle::Link(Lifecycle::Unlink(*this), newParent.Get());
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 2 under a parent of scale 4 gives a local scale of 0.5. If the parent is
    // flat on any axis, the division is impossible and the local scale stays.
    const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
    if (outer.x != 0 && outer.y != 0 && outer.z != 0) SetLocalScale(scale / outer);
  }
  Lifecycle::RefreshActivity(*this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> list;
  list.reserve(children.size());
  for (const auto& child : children) list.emplace_back(child.get());
  return list;
}

std::vector<std::shared_ptr<SceneObject>>& SceneObject::Siblings() const {
  return parent ? parent->children : Lifecycle::Roots();
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  return std::ranges::find(siblings, this, &std::shared_ptr<SceneObject>::get) - siblings.begin();
}

// The index counts after the object is taken out: in A, B, C, moving A to 1 gives B, A, C. Values
// out of range go to the nearest end. `self` keeps the object alive between `erase` and `insert`.
void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  const int from = SiblingIndex();
  const std::shared_ptr<SceneObject> self = siblings.at(from);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), self);
  Lifecycle::NoteTreeChange();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  for (const auto& child : children) {
    if (child->name == path) return child.get();
  }
  for (const auto& child : children) {
    const std::size_t length = child->name.size();
    // A name equal to the whole path has returned above, so here the path is longer than the name
    // and `path[length]` exists. For "a/b" and a child "a", the search goes on below it with "b".
    if (!path.starts_with(child->name) || path[length] != '/') continue;
    if (Ref<SceneObject> found = child->Find(path.substr(length + 1))) return found;
  }
  return nullptr;
}

Ref<SceneObject> SceneObject::FindDeep(std::string_view wantedName) const {
  return FindNearest(&SceneObject::name, wantedName);
}

Ref<SceneObject> SceneObject::FindById(std::string_view wantedId) const {
  return FindNearest(&SceneObject::id, wantedId);
}

// Goes level by level, so a match nearer to this object wins over a deeper one, and siblings are
// tried in order. The object itself is not tested.
Ref<SceneObject> SceneObject::FindNearest(std::string SceneObject::* key, std::string_view value) const {
  for (std::deque<const SceneObject*> open{this}; !open.empty(); open.pop_front()) {
    for (const auto& child : open.front()->children) {
      if ((*child).*key == value) return child.get();
      open.push_back(child.get());
    }
  }
  return nullptr;
}

void SceneObject::SetLocalPosition(Vec3 value) {
  hot->localPosition = value;
  MarkMatrixStale();
}

void SceneObject::SetLocalRotation(Quat value) {
  hot->SetLocalRotation(value);
  MarkMatrixStale();
}

void SceneObject::SetLocalScale(Vec3 value) {
  hot->SetLocalScale(value);
  MarkMatrixStale();
}

void SceneObject::SetPosition(Vec3 value) {
  // Under a parent that is scaled to nothing, every local position is the same place.
  if (parent && glm::determinant(parent->WorldMatrix()) == 0) return;
  SetLocalPosition(parent ? parent->WorldToLocal(value) : value);
}

Quat SceneObject::Rotation() const { return parent ? parent->Rotation() * hot->LocalRotation() : hot->LocalRotation(); }
void SceneObject::SetRotation(Quat value) {
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}
Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * hot->LocalScale() : hot->LocalScale(); }

// Marks only the object itself: those below it see at their next look that the matrix above them was made anew.
void SceneObject::MarkMatrixStale() {
  hot->matrixStale = true;
  ++ObjectState::poseEpoch;
}

// The parent's matrix is brought up to date first, since `Refresh` takes what it finds there
// without checking.
void SceneObject::RefreshMatrix() const {
  if (parent) parent->WorldMatrix();
  hot->Refresh(parent ? parent->hot : nullptr);
}

void SceneObject::SetSize(Vec2 value) {
  if (hot->size == value) return;
  hot->size = value;
  NotifyResized();
}

void SceneObject::SetPivot(Vec2 value) {
  if (hot->pivot == value) return;
  hot->pivot = value;
  NotifyResized();
}

// By index, with the size read anew at each step, so that an `OnResized` which adds a component
// does not break the walk.
void SceneObject::NotifyResized() {
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->OnResized();
  if (parent) LineUp::NoteChildChanged(*parent);
}

// Activity comes last because it can wake the component, which by then is attached, wired, loaded
// and fitted.
void SceneObject::AddComponent(const std::shared_ptr<Component>& component) {
  Lifecycle::Attach(*this, component);
  Wiring::Connect(*component, *this);
  component->OnLoaded();
  component->FitBox();
  Lifecycle::RefreshActivity(*component);
}

}  // namespace olvane
