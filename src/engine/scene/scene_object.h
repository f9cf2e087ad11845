#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/ref.h"
#include "engine/scene/component_memory.h"
#include "engine/scene/object_state.h"

namespace olvane {

class Component;
struct ComponentClass;
struct TemplateNode;

enum class Inactive { Skip, Include };
enum class Keep { LocalPose, WorldPose };

// A node of the scene: a name, a pose, a box, children and components.
class SceneObject final : public Destroyable {
 public:
  SceneObject() = default;
  ~SceneObject() override { ObjectState::Give(hot); }

  // An empty, active object on its parent's layer, or at the top of the scene.
  static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);
  // A copy named "X(Clone)" of this object and all below it. Of a component it copies what a template could set.
  Ref<SceneObject> Clone(const Ref<SceneObject>& parent) const;

  // At the end of the frame, or of the frame in which `delay` seconds of game time have passed.
  void Destroy(float delay = 0);
  void DestroyNow();
  void DestroyChildren();
  // `Destroy` has been called on it, and this frame is its last.
  bool IsDoomed() const { return doomed; }
  // Lets an object at the top of the scene survive the loading of another scene.
  void KeepAcrossScenes() { persistent = true; }
  bool IsKeptAcrossScenes() const { return persistent; }

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  // What its template calls it.
  const std::string& Id() const { return id; }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  // A number from 0 to 31, by which cameras choose what they show. Setting it sets all below too.
  int Layer() const { return hot->layer; }
  void SetLayer(int value);
  // "Root/Window/Title".
  std::string Path() const;
  // "file:line" for an object from a template, else its path.
  std::string Place() const;

  bool ActiveSelf() const { return hot->activeSelf; }
  bool ActiveInHierarchy() const { return hot->activeInHierarchy; }
  void SetActive(bool active);

  Ref<SceneObject> Parent() const { return parent; }
  Ref<SceneObject> Root();
  // Becomes the last child, and takes the parent's layer unless its template named one.
  void SetParent(const Ref<SceneObject>& newParent, Keep keep = Keep::LocalPose);
  // Also true of the object itself.
  bool IsWithin(const SceneObject& ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  Ref<SceneObject> Child(int index) const { return children.at(index).get(); }
  std::vector<Ref<SceneObject>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // A child by its whole name, else by a path of names. All three find inactive objects too, and give null for none.
  Ref<SceneObject> Find(std::string_view path) const;
  // The nearest one at any depth.
  Ref<SceneObject> FindDeep(std::string_view wantedName) const;
  Ref<SceneObject> FindById(std::string_view wantedId) const;

  const Vec3& LocalPosition() const { return hot->localPosition; }
  void SetLocalPosition(Vec3 value);
  void SetLocalPosition(float x, float y) { SetLocalPosition({x, y, hot->localPosition.z}); }
  void SetLocalX(float x) { SetLocalPosition(x, hot->localPosition.y); }
  void SetLocalY(float y) { SetLocalPosition(hot->localPosition.x, y); }
  const Quat& LocalRotation() const { return hot->LocalRotation(); }
  void SetLocalRotation(Quat value);
  Vec3 LocalEuler() const { return ToEuler(hot->LocalRotation()); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  const Vec3& LocalScale() const { return hot->LocalScale(); }
  void SetLocalScale(Vec3 value);
  void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 value);
  Quat Rotation() const;
  void SetRotation(Quat value);
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
  Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
  Vec3 WorldToLocal(Vec3 point) const { return glm::inverse(WorldMatrix()) * Vec4(point, 1); }
  const Mat4& WorldMatrix() const {
    if (hot->matrixCheckedAt != ObjectState::poseEpoch) RefreshMatrix();
    return hot->worldMatrix;
  }

  // The box that its widget fills, that takes its touches and that layout places.
  const Vec2& Size() const { return hot->size; }
  void SetSize(Vec2 value);
  void SetWidth(float width) { SetSize({width, hot->size.y}); }
  void SetHeight(float height) { SetSize({hot->size.x, height}); }
  // Where the object's origin lies in its box: (0, 0) is the bottom left, (1, 1) the top right.
  const Vec2& Pivot() const { return hot->pivot; }
  void SetPivot(Vec2 value);
  Rect Box() const { return hot->Box(); }

  template <class T>
  Ref<T> AddComponent() {
    const std::shared_ptr<T> component = MakeComponent<T>();
    component->hasFrameHooks = T::template HasFrameHooks<T>();
    AddComponent(component);
    return component.get();
  }
  void AddComponent(const std::shared_ptr<Component>& component);

  // `T` may be a base class or an interface. Null for none.
  template <class T>
  Ref<T> Get() const {
    return First<T>();
  }
  template <class T>
  Ref<T> GetOrAdd() {
    T* found = First<T>();
    return found ? found : AddComponent<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }
  // On this object or the nearest above it.
  template <class T>
  Ref<T> GetInParent() const {
    T* found = First<T>();
    return found || !parent ? found : parent->GetInParent<T>();
  }
  // On this object or below it, in tree order.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    T* found = nullptr;
    Walk(inactive, [&](const SceneObject& object) { return (found = object.First<T>()) != nullptr; });
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    Walk(inactive, [&](const SceneObject& object) { return object.Collect(found), false; });
    return found;
  }

  // For walks that must not allocate and change nothing.
  const std::vector<std::shared_ptr<SceneObject>>& OwnedChildren() const { return children; }
  const std::vector<std::shared_ptr<Component>>& OwnedComponents() const { return components; }
  SceneObject* ParentPointer() const { return parent; }
  // For walks that go down the tree in order and keep the states of those above: see `ObjectState::Matrix`.
  ObjectState* StatePointer() const { return hot; }

 private:
  friend class Component;
  friend class Lifecycle;
  friend class TemplateBuilder;
  friend class Wiring;

  template <class T>
  T* First() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }
  // Until `visit` returns true.
  template <class Visit>
  bool Walk(Inactive inactive, const Visit& visit) const {
    if (visit(*this)) return true;
    for (const auto& child : children) {
      if ((child->hot->activeSelf || inactive == Inactive::Include) && child->Walk(inactive, visit)) return true;
    }
    return false;
  }
  Ref<SceneObject> FindNearest(std::string SceneObject::* key, std::string_view value) const;
  std::vector<std::shared_ptr<SceneObject>>& Siblings() const;
  void InheritLayer(int value);
  void MarkMatrixStale();
  void RefreshMatrix() const;
  void NotifyResized();

  // What a frame reads of every object: its state, then how to reach those above and below it.
  ObjectState* const hot = ObjectState::Take();
  SceneObject* parent = nullptr;
  std::vector<std::shared_ptr<SceneObject>> children;
  std::vector<std::shared_ptr<Component>> components;

  std::string name;
  std::string id;
  std::string tag;
  std::shared_ptr<const TemplateNode> origin;
  // The template file, of those that make up one instance, which gave the id.
  int idScope = 0;
  bool ownLayer = false;
  bool isSceneRoot = false;
  bool persistent = false;
  bool doomed = false;
  bool dying = false;
};

}  // namespace olvane
